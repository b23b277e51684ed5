/*
 * Sends one game's analytics events: each method passes the shared section, the struct's `game`,
 * the caller's screen name and its note or click text to the one `WebtrekkManager`, and they
 * differ in the pixel they complete.
 */
#include "app/services/game_tracking.h"

#include "analytics/webtrekk_manager.h"

namespace kiro {
namespace {

constexpr const char* SECTION = "Spiele";

}  // namespace

void GameTracking::Page(std::string screen, std::string_view note) const {
    WebtrekkManager::Get().CompletePianoAnalyticsPixel(SECTION, game, std::move(screen), note);
}

void GameTracking::Action(std::string screen, std::string_view click) const {
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel(SECTION, game, std::move(screen), click);
}

void GameTracking::Navigation(std::string screen, std::string_view click) const {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel(SECTION, game, std::move(screen), click);
}

}  // namespace kiro
