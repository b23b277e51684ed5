/*
 * Sets up the bar for the mode at the start, then moves the fill and the rider's marker together.
 */
#include "games/small/wakeboard/wakeboard_progress_bar.h"

#include "games/small/wakeboard/wakeboard_settings.h"

namespace kiro::small {

using namespace engine;

void WakeboardProgressBar::OnStart() {
    const bool monthly = WakeboardSettings::isMonthly;
    StarTarget->SetActive(monthly);
    FlagTarget->SetActive(!monthly);
    Object& target = monthly ? *StarTarget : *FlagTarget;

    const bool twoPlayers = WakeboardSettings::_isMultiplayer;
    _imageCurrentRun->SetEnabled(!twoPlayers);
    _imageLastRun->SetEnabled(!twoPlayers);
    _multiplayerImageCurrentRun->SetEnabled(twoPlayers);
    _multiplayerImageLastRun->SetEnabled(twoPlayers);

    target.localPosition.x = bar->size.x;
    // lastTryPercent is a share, not a number up to 100: 0.5 puts the marker in the middle.
    lastRun->localPosition.x = bar->size.x * lastTryPercent;
    UpdateProgress(0);
}

void WakeboardProgressBar::UpdateProgress(float kiroPosX) {
    // At 86.75 of 173.5 half the bar is filled; the clamp keeps the marker within the bar.
    progress->size.x = currentRun->localPosition.x = Clamp01(kiroPosX / currentLevelLength) * bar->size.x;
}

}  // namespace kiro::small
