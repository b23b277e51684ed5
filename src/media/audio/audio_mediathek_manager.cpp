/*
 * Fills the audio wall with slides of tiles. OnStart builds the tile pools and asks for the
 * section's feed; the parsed feed, or the download records in its place, lands in `allAudiobooks`
 * and goes through ProcessData, which sorts or filters it and builds the slides. Tiles are
 * addressed by their position in that list, so it must have its final order and content before
 * GenerateUI runs. RemoveItem later shortens the same list and builds the slides again without
 * another download.
 */
#include "media/audio/audio_mediathek_manager.h"

#include "engine/core/log.h"
#include "media/audio/audio_mt_filter.h"
#include "media/audio/audio_mt_xml_parser.h"
#include "media/audio/audio_sections.h"
#include "media/audio/downloads.h"
#include "media/services/mt_save.h"

namespace kiro::media {
namespace {

// The pool numbers follow the order in which OnStart generates the pools.
constexpr int PLAIN_POOL = 0;
constexpr int FEATURE_POOL = 1;
constexpr int FEATURE_TILES = 10;
constexpr Vec2 FEATURE_PLACE{0, 1.924f};
/// The `podcastMode` in which only the first slide is a feature.
constexpr int ONE_FEATURE = 2;
constexpr int MOST_DOTS_PER_BOOK = 4;

}  // namespace

std::string AudioMediathekManager::GetPodcastUrl() {
    // The unary star binds tighter than `.*`, so this takes the current section's feed member out
    // of the object behind `addresses`.
    return *addresses.*CurrentSection().feed;
}

void AudioMediathekManager::OnStart() {
    // The pool's size depends on BooksPerSlide, so that has to be set before the start.
    GenerateObjectPool(filmUITemplate, POOLED_SLIDES * BooksPerSlide);
    GenerateObjectPool(filmUIFeatureTemplate, FEATURE_TILES);
    DownloadXML();
    std::invoke(CurrentSection().trackStartPage, WebtrekkManager::Get());
}

void AudioMediathekManager::DownloadXML() {
    // A frame later, by when the filter panel has started too.
    if (AudioMTFilter::Get().Type() == AudioMTFilter::DOWNLOADS) {
        CallLater(0, [this] { ShowDownloads(); });
        return;
    }
    DownloadManager::Create().DownloadFileFromURL(GetPodcastUrl(),
                                                  Bind(*this, &AudioMediathekManager::DownloadCallback),
                                                  Bind(*this, &AudioMediathekManager::ExceptionCallback));
}

void AudioMediathekManager::DownloadCallback(const std::string& feed, Ref<DownloadManager> download) {
    download->Owner().Destroy();
    const auto parsed = AudioMTXMLParser::Parse(feed, allAudiobooks);
    parsed ? ProcessData() : ExceptionCallback(parsed.Error(), download);
}

// Both a failed download and a feed that cannot be parsed end here. The failure notice, which gets
// DownloadXML as its action, appears only if there are no records to show instead.
void AudioMediathekManager::ExceptionCallback(const std::string& error, Ref<DownloadManager>) {
    Log("Download fehlgeschlagen: {}", error);
    downloads::Records().empty() ? ShowFailure(error, Bind(*this, &AudioMediathekManager::DownloadXML))
                                 : ShowDownloads();
}

void AudioMediathekManager::ShowDownloads() {
    allAudiobooks = downloads::Records();
    // A record has the heart that the item had when it was downloaded.
    for (Audiobook& item : allAudiobooks) item.SetIsFav(MTSave::Get().IsFavAudio(item.ZMDBID()));
    // The parser counts the items of a feed itself; records do not pass through it and are counted
    // here.
    UpdateFilterOptions();
    ProcessData();
}

void AudioMediathekManager::UpdateFilterOptions() {
    for (const Audiobook& item : allAudiobooks) AudioMTFilter::Get().Count(item);
}

void AudioMediathekManager::ProcessData() {
    // A section with a feature keeps the order of its list, so that the first item stays the
    // featured one, and drops only what is no favourite in that view.
    if (!*hasFeature) {
        SortAndFilter();
    } else if (AudioMTFilter::Get().Type() == FilterState::FAVOURITES) {
        std::erase_if(allAudiobooks, std::not_fn(&Audiobook::IsFav));
    }
    ListArrived();
    FilterMenu->Init();
    GenerateUI(0);
    OpenCurtain();
    StartRoutine(IntroAnimationDelayed());
}

// With a letter chosen the list goes by title, otherwise in descending order of publication date.
// The sort is stable, so equal items keep their order from the list.
void AudioMediathekManager::SortAndFilter() {
    const AudioMTFilter& filter = AudioMTFilter::Get();
    const bool byTitle = filter.Character() != FilterState::NO_CHARACTER;
    std::ranges::stable_sort(allAudiobooks, [byTitle](const Audiobook& x, const Audiobook& y) {
        return byTitle ? Audiobook::Compare(x, y) < 0 : Audiobook::ComparePubDate(x, y) > 0;
    });
    Log("Parsing successful");
    // The downloads type names a source and not a kind of item, so that view skips the filter.
    // Records that stand in for a failed feed are still filtered, because the type is another one
    // then.
    if (filter.Type() != AudioMTFilter::DOWNLOADS) allAudiobooks = filter.Filter(allAudiobooks);
}

void AudioMediathekManager::CalcSlideCount() {
    const std::size_t items = allAudiobooks.size();
    if (!*hasFeature) {
        m_slideCount = SlidesFor(items, BooksPerSlide);
    } else {
        // The feature has a slide to itself and only the rest is divided: 7 items at 2 per slide
        // give 1 + SlidesFor(6, 2). The check for an empty list keeps the unsigned `items - 1`
        // from wrapping round.
        m_slideCount = items > 0 && *podcastMode == ONE_FEATURE ? 1 + SlidesFor(items - 1, BooksPerSlide) : 0;
    }
}

void AudioMediathekManager::GenerateUI(int visibleSlide) {
    if (allAudiobooks.empty()) Log("No Filmdata found");
    CalcSlideCount();
    BuildSlides(visibleSlide);
    GenerateIndexer(MOST_DOTS_PER_BOOK * BooksPerSlide);
}

void AudioMediathekManager::AddSlide(int slide) {
    if (*hasFeature && (slide == 0 || *podcastMode != ONE_FEATURE))
        return AddTile(slide, slide, FEATURE_PLACE, true);
    // With 2 books per slide, slide 2 starts at item 3 behind a feature (1 + 1 * 2) and at item 4
    // without one.
    const int first = *hasFeature ? 1 + (slide - 1) * BooksPerSlide : slide * BooksPerSlide;
    for (int n = 0; n < BooksPerSlide; ++n)
        AddTile(slide, first + n, GridPlace(n, TOP_ROW, ROW_DISTANCE), false);
}

void AudioMediathekManager::AddTile(int slide, int item, Vec2 place, bool isFeature) {
    // The last slide may have more places than there are items left.
    if (item >= std::ssize(allAudiobooks)) return;
    if (const Object* tile = PlaceTile(slide, place, isFeature ? FEATURE_POOL : PLAIN_POOL)) {
        tile->Get<AudiobookUI>().InitWithData(allAudiobooks[item], isFeature);
    }
}

void AudioMediathekManager::CheckDownloadStatus() {
    for (AudiobookUI* tile : slidesHolder->FindAllBelow<AudiobookUI>()) {
        if (tile->IsActive()) tile->CheckDownloadStatus();
    }
}

int AudioMediathekManager::RemoveItem(int id, int visibleSlide) {
    std::erase_if(allAudiobooks, [id](const Audiobook& item) { return item.ZMDBID() == id; });
    CalcSlideCount();
    // The count is already the new one here. If slide 4 was in view and 4 slides remain, slide 3
    // comes into view; an empty list gives -1, which is raised to 0.
    const int visible = std::max(std::min(visibleSlide, m_slideCount - 1), 0);
    GenerateUI(visible);
    UpdateSlideIndexer(visible);
    UpdateSlideInteractability(visible);
    return visible;
}

}  // namespace kiro::media
