/*
 * Switches the connection pop-up between its two faces, closes it on the child's press, and shows
 * the video pop-ups by tag.
 */
#include "app/frame/pop_ups.h"

#include "app/frame/menu_sound_manager.h"
#include "engine/net/network.h"

namespace kiro {

void OfflineMode::InitNoInternet() {
    const bool online = Network::Get().Online();
    NoInternet->SetActive(true);
    SlowInternet->SetActive(false);
    description_vantor->SetActive(online);
    description_internet->SetActive(!online);
}

void OfflineMode::InitSlowInternet() {
    NoInternet->SetActive(false);
    SlowInternet->SetActive(true);
}

void OfflineMode::Hide() {
    MenuSoundManager::PlayButtonPressed();
    // Comes before `closed`, so that the curtain's listener no longer counts this pop-up and a
    // retry that fails can raise a new one.
    Owner().Destroy();
    closed();
}

void NoInternetVideo::ShowTagged(std::string_view tag) {
    if (const Object* popUp = Stage::Get().FindWithTag(tag))
        popUp->Get<NoInternetVideo>().canvas->SetActive(true);
}

}  // namespace kiro
