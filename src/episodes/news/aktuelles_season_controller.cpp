#include "episodes/news/aktuelles_season_controller.h"

namespace kiro::episodes {

namespace {
constexpr DateTime adventStart{2022, 11, 27};
constexpr DateTime advent2{2022, 12, 4};
constexpr DateTime advent3{2022, 12, 11};
constexpr DateTime advent4{2022, 12, 18};
constexpr DateTime adventEnd{2023, 1, 6};
constexpr std::array SUNDAYS{adventStart, advent2, advent3, advent4};
}  // namespace

void AktuellesSeasonController::OnStart() {
    const DateTime now = Clock::Get().LocalNow();
    const bool inSeason = adventStart <= now && now <= adventEnd;
    spriteRenderer->SetEnabled(inSeason);
    _spriteWithoutSnow->SetEnabled(!inSeason);
    for (std::size_t i = 0; i < flames.size(); ++i) flames[i]->SetActive(inSeason && now >= SUNDAYS[i]);
}

}  // namespace kiro::episodes
