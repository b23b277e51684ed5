/*
 * Downloads the film list, filters it and lays it out as slides of tiles. The download's callback
 * drives it all: parse, filter, count slides, sort and build, then open the curtain. The later
 * steps read allFilms, so it has to be filtered before them. A failed download and a list that
 * does not parse end in the same failure message.
 */
#include "media/films/mediathek_manager.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/addresses.h"
#include "app/services/tween.h"
#include "media/films/film_order.h"
#include "media/services/mt_filter.h"
#include "media/services/mt_xml_parser.h"

namespace kiro::media {
namespace {

constexpr int MOST_DOTS = 22;

}  // namespace

void MediathekManager::OnStart() {
    if (noFilmsDialog) noFilmsDialog->alpha = 0;
    GenerateObjectPool(filmUITemplate, POOLED_SLIDES * FILMS_PER_SLIDE);
    DownloadXML();
    WebtrekkManager::Get().TrackMediathekStartseite();
}

void MediathekManager::DownloadXML() {
    const std::string filmdataURL = addresses->contentHost + "/_kiroapp/filmdata_neukat.php5";
    DownloadManager::Create().DownloadFileFromURL(filmdataURL,
                                                  Bind(*this, &MediathekManager::DownloadCallback),
                                                  Bind(*this, &MediathekManager::ExceptionCallback));
}

void MediathekManager::DownloadCallback(const std::string& list, Ref<DownloadManager> download) {
    download->Owner().Destroy();
    Films unfilteredFilms;
    if (const auto parsed = MTXMLParser::Parse(list, unfilteredFilms); !parsed) {
        return ExceptionCallback(parsed.Error(), download);
    }
    allFilms = MTFilter::Get().Filter(unfilteredFilms);
    ListArrived();
    FilterMenu->Init();
    CalcSlideCount();
    GenerateUI();
    GenerateIndexer(MOST_DOTS);
    OpenCurtain();

    if (!allFilms.empty()) {
        StartRoutine(IntroAnimationDelayed());
    } else if (noFilmsDialog) {
        StartRoutine(CanvasGroupAnimations::Fade(noFilmsDialog, 0, 1, 0.5f, 0.2f));
    }
}

void MediathekManager::ExceptionCallback(const std::string& error, Ref<DownloadManager>) {
    Log("Download fehlgeschlagen: {}", error);
    // DownloadXML goes along as the action for a new try, so it must stay callable more than once.
    ShowFailure(error, Bind(*this, &MediathekManager::DownloadXML));
}

void MediathekManager::GenerateUI() {
    if (allFilms.empty()) return Log("No Filmdata found");
    // Sorting comes before the slides are built, because AddSlide picks films by their position in
    // the list. With a letter chosen the order is by title.
    MTFilter::Get().Character() > 0 ? SortByTitle(allFilms) : SortNewestFirst(allFilms);
    BuildSlides(0);
}

void MediathekManager::AddSlide(int slide) {
    const int first = slide * FILMS_PER_SLIDE;
    // The last slide may be part full: of 20 films, slide 2 starts at 18 and gets tiles for 18 and
    // 19 only.
    for (int n = 0; n < FILMS_PER_SLIDE && first + n < std::ssize(allFilms); ++n) {
        const Object* tile = PlaceTile(slide, grid.Place(n));
        if (!tile) return;
        FilmUI& film = tile->Get<FilmUI>();
        film.InitWithData(allFilms[first + n], false);
    }
}

void MTInputController::OnSwiped() {
    LibraryPager::OnSwiped();
    for (FilmUI* tile : mm->TilesOfSlide<FilmUI>(stageNumber)) tile->RunSwingAnimation();
}

}  // namespace kiro::media
