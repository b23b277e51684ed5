/*
 * Binds a tile to a film, plays the film's stream through the gate and records likes and views.
 * InitWithData starts the stream lookup and the loading of the still; PlayVideo waits for that
 * lookup to end before the gate is asked. Likes and views are kept in the user's store by film id,
 * and InitWithData reads them back from there.
 */
#include "media/services/film_ui.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "app/services/addresses.h"
#include "media/services/mt_filter.h"
#include "media/services/mt_save.h"
#include "media/services/stills.h"

namespace kiro::media {

void FilmUI::InitWithData(std::shared_ptr<Film> film, bool hd) {
    m_data = std::move(film);
    const int id = m_data->ZMDBID();
    const auto isAmong = [id](const std::vector<int>& ids) { return std::ranges::count(ids, id) > 0; };

    // The still that this screen shows without magnifying it, at least as wide as the form's.
    Still still = Still::Of(fmt::format("{}/{}", addresses->contentHost, m_data->StartPic()),
                            (hd ? 2 : 1) * TEX_MIN_WIDTH, ShownPixels(thumbnail->Owner()));
    const bool large = still.width > TEX_MIN_WIDTH;
    // The cache name follows the width that was really chosen, not `hd`, so the two sizes don't
    // overwrite each other: film 12 is kept as 12.jpg or 12_hd.jpg. Rebind must come before the
    // calls below, since it stops running routines and sets the path that CachePath returns.
    Rebind(m_data->Titel(),
           PictureFile("/mediathek/", fmt::format("{}{}.jpg", id, large ? "_hd" : ""), still.url),
           isAmong(MTSave::Get().GetFavFilmIDs()));
    TintByType(m_data->Typ());
    DownloadFileFromURL(m_data->StreamAdaptiv());
    ShowPicture({.url = std::move(still.url), .file = CachePath(), .fallback = std::move(still.fallback)});
    MarkAsViewd(isAmong(MTSave::Get().GetViewdFilmIDs()));
    RunSwingAnimation();
}

void FilmUI::PlayVideo() {
    // A press while an earlier one still waits for the lookup is dropped, so one film is not
    // started or tracked twice.
    if (!m_data || play.Running()) return;
    MenuSoundManager::PlayButtonPressed();
    play = StartRoutine(PlayAfterLookup());
    // This counts presses, so it is also sent when the gate refuses the stream.
    WebtrekkManager::Get().TrackMediathekVideo(m_data->Titel());
}

Routine FilmUI::PlayAfterLookup() {
    // A quick child should not be told that there is no internet.
    while (IsLookingUp()) co_await NextFrame{};
    PlayThroughGate();
}

void FilmUI::PlayThroughGate() {
    if (gate(m_normalVideo)) {
        MTSave::Get().AddViewdFilm(m_data->ZMDBID());
        MTSave::flush();
        // An empty stream with no lookup running means that the lookup failed or its answer named
        // no stream.
        MarkAsViewd(true);
    } else if (m_normalVideo.empty() && !IsLookingUp()) {
        // The pop-up asks the child to try again, and that must have a chance.
        DownloadFileFromURL(m_data->StreamAdaptiv());
    }
}

void FilmUI::MarkAsViewd(bool viewed) {
    if (viewdImage) viewdImage->SetActive(viewed);
}

void FilmUI::SetFavourite(bool isFavourite) {
    if (!m_data) return;
    MTSave& store = MTSave::Get();
    // Nothing is flushed here, because Like does so right after this call.
    isFavourite ? store.AddFavFilm(m_data->ZMDBID()) : store.RemoveFavFilm(m_data->ZMDBID());
    m_data->SetIsFav(isFavourite);
    MTFilter::Get().CountFavourite(isFavourite, m_data->SortCharacterAsInt(), m_data->Categories());
}

}  // namespace kiro::media
