/*
 * Reports the visit to the info page and the way back as analytics pixels, and opens the privacy
 * page named in the shared addresses through the device.
 */
#include "app/parents/info_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/addresses.h"
#include "engine/device/device.h"

namespace kiro {

void InfoMenu::StartScreen() {
    DefaultMenu::StartScreen();
    WebtrekkManager::Get().CompletePianoAnalyticsPixel("Info", "Startseite");
}

void InfoMenu::OpenDatenschutz() {
    Device::Get().OpenURL(addresses->privacyPage);
}

void InfoMenu::TrackBack() {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Themen", "Startseite", "", "Zurück");
}

}  // namespace kiro
