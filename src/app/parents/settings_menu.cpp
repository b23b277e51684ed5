/*
 * Keeps the settings page in step with two stores: the parents' switches and the user store with
 * favourites and viewed films. Each tap changes the stored value first, and the page is then drawn
 * anew from the store, so the widgets hold no state of their own. Every change except that of the
 * usage measurement is also reported to WebtrekkManager.
 */
#include "app/parents/settings_menu.h"

#include "analytics/native_bridges.h"
#include "analytics/webtrekk_manager.h"
#include "app/services/parent_switches.h"
#include "engine/device/device.h"
#include "media/services/mt_save.h"

namespace kiro {

using media::MTSave;

void SettingsMenu::StartScreen() {
    DefaultMenu::StartScreen();
    Log("Tracking disabled: {:d}", TRACKING_OFF.IsOn());
    ShowSwitches();
    ShowUserStore();
    // The external player can be chosen on Android only; elsewhere the button is disabled and its
    // caption takes the disabled colour.
    ExternVideoplayerBtn->interactable = Device::Get().IsAndroid();
    if (!ExternVideoplayerBtn->interactable) ExternVideoplayerLabel->color = DisabledColor;
    WebtrekkManager::Get().TrackSettingsStartseite();
}

void SettingsMenu::UpdateToggleBtn(const SwitchPictures& pictures, bool on) {
    pictures.on->SetActive(on);
    pictures.off->SetActive(!on);
}

void SettingsMenu::ShowSwitches() {
    // This switch is stored the other way round: TRACKING_OFF being on means that the row
    // "Nutzungsmessung" shows its off picture.
    UpdateToggleBtn(ToggleTrackingImage, !TRACKING_OFF.IsOn());
    UpdateToggleBtn(ToggleWlanVideosImage, WIFI_ONLY.IsOn());
    UpdateToggleBtn(ToggleExternVideoplayerImage, EXTERNAL_PLAYER.IsOn());
}

void SettingsMenu::ShowUserStore() {
    const MTSave& store = MTSave::Get();
    // An empty list leaves nothing to reset, so its button is disabled. The count still appears,
    // as "( 0 )".
    ResetFavFilmsBtn->interactable = !store.GetFavFilmIDs().empty();
    ResetViewdFilmsBtn->interactable = !store.GetViewdFilmIDs().empty();
    ResetFavHoerspieleBtn->interactable = !store.GetFavAudioIDs().empty();
    AnzahlGeseheneVideosLabel->text = fmt::format("( {} )", store.GetViewdFilmIDs().size());
}

void SettingsMenu::SaveUserStore() {
    // Writes the store out and then reads it again, so that the buttons and the count follow a
    // reset at once.
    MTSave::flush();
    ShowUserStore();
}

void SettingsMenu::ToggleNutzung() {
    // Toggle returns the new state, so true means that measuring has just been switched off and
    // the opt-out is due.
    const bool off = TRACKING_OFF.Toggle();
    off ? NativeInfOnline::NativeInfOnlineOptOut() : NativeInfOnline::NativeInfOnlineInit();
    Log("Tracking disabled: {:d}", off);
    ShowSwitches();
}

void SettingsMenu::ToggleVideos() {
    WebtrekkManager& analytics = WebtrekkManager::Get();
    WIFI_ONLY.Toggle() ? analytics.TrackSettingsActivateOnlyWLANVideos()
                       : analytics.TrackSettingsDeactivateOnlyWLANVideos();
    ShowSwitches();
}

void SettingsMenu::ToggleExternVideoplayer() {
    WebtrekkManager& analytics = WebtrekkManager::Get();
    EXTERNAL_PLAYER.Toggle() ? analytics.TrackSettingsActivateExternMediaplayer()
                             : analytics.TrackSettingsDeactivateExternMediaplayer();
    ShowSwitches();
}

void SettingsMenu::ResetFavFilms() {
    MTSave::Get().ResetFilme();
    SaveUserStore();
    WebtrekkManager::Get().TrackSettingsResetLieblingsfilme();
}

void SettingsMenu::ResetViewdFilms() {
    MTSave::Get().ResetViewdFilme();
    SaveUserStore();
    WebtrekkManager::Get().TrackSettingsResetGeseheneFilme();
}

void SettingsMenu::ResetFavHoerspiele() {
    MTSave::Get().ResetHoerspiele();
    SaveUserStore();
    WebtrekkManager::Get().TrackSettingsResetLieblingshoerspiele();
}

}  // namespace kiro
