/*
 * Runs the film library's screen. A tile's request to play goes through the playback gate, and the
 * routine that plays the film behind an overlay starts only if the gate lets it through.
 */
#include "media/films/mt_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/navigation/hand_offs.h"
#include "app/navigation/scene_names.h"
#include "media/services/mt_filter.h"
#include "media/services/mt_save.h"
#include "media/services/playback_gate.h"

namespace kiro::media {

MTMenu::MTMenu() : SceneSingleton(MTFilter::Get(), *remembered, "Zum Sehen") {}

void MTMenu::StartScreen() {
    LibraryMenu::StartScreen();
    // Set after the base class has started, so that this way back is the one that stays.
    if (HubStart::CameFromWorld()) m_PreviousScene = scene_name::WORLD;
}

bool MTMenu::HasFavourites() const {
    return !MTSave::Get().GetFavFilmIDs().empty();
}

void MTMenu::TrackFavouritesToggle() {
    WebtrekkManager::Get().TrackMediathekLieblingsfilmeDirekt();
}

bool MTMenu::PlayVideo(const std::string& videoUrl) {
    if (!PassesPlaybackGate(videoUrl)) return false;
    StartRoutine(StartPlayVideo(videoUrl));
    return true;
}

Routine MTMenu::StartPlayVideo(std::string videoUrl) {
    return PlayBehindOverlay(BlendeForVideoPlayer, std::move(videoUrl));
}

}  // namespace kiro::media
