/*
 * Compares the local time with the season's dates once, at the start.
 */
#include "episodes/news/aktuelles_season_controller.h"

namespace kiro::episodes {

void AktuellesSeasonController::OnStart() {
    const DateTime now = Clock::Get().LocalNow();
    const std::array sundays{adventStart, advent2, advent3, advent4};
    const bool inSeason = adventStart <= now && now <= adventEnd;
    spriteRenderer->SetEnabled(inSeason);
    _spriteWithoutSnow->SetEnabled(!inSeason);
    // With the default dates, 5 December 2022 lights the first two flames.
    for (std::size_t i = 0; i < flames.size(); ++i) flames[i]->SetActive(inSeason && now >= sundays[i]);
}

}  // namespace kiro::episodes
