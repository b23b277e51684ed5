/*
 * Reports the screen's start, the way back and the links followed to analytics, and leaves for the
 * scene that a link names.
 */
#include "holodeck/holodeck_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/navigation/holodeck_utils.h"
#include "holodeck/article_controller.h"

namespace kiro::holodeck {

void HolodeckMenu::StartScreen() {
    DefaultMenu::StartScreen();
    WebtrekkManager::Get().CompletePianoAnalyticsPixel("Themen", "Startseite");
}

void HolodeckMenu::OpenAppLink(const std::string& appLink) {
    PlayButtonSound();
    const std::string scene = HolodeckUtils::SceneNameForAppLink(appLink);
    if (scene.empty()) return;
    Leave(scene, Preloader::BLEND);
    // Reached only by links that lead to a scene, so other keywords are not tracked.
    WebtrekkManager::Get().TrackHolodeckThemaAppLink(appLink,
                                                     HolodeckArticleController::Get().GetThemeTitel());
}

void HolodeckMenu::TrackBack() {
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Themen", "Startseite", "", "Zurück");
}

}  // namespace kiro::holodeck
