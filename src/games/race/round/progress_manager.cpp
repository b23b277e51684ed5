/*
 * Keeps the two shares of the rope and moves the bars to match. Score shifts the shares, settles
 * whether the match is over and only then starts the animation, since BarScale reads the new
 * shares.
 */
#include "games/race/round/progress_manager.h"

#include "app/services/tween.h"
#include "games/race/game123_sound_manager.h"
#include "games/race/round/gui_menu.h"

namespace kiro::race {
namespace {

// From an even start, two wins give 0.84 and the third 1.01, which passes the limit of 1 in Score.
constexpr float SHARE_PER_ROUND = 0.17f;
constexpr float PULL_DELAY = 0.75f;
constexpr float PULL_SECONDS = 0.25f;

}  // namespace

void ProgressManager::Reset() {
    ProgressTop = ProgressBottom = EVEN_SHARE;
    gameIsOver = false;
}

void ProgressManager::OnStart() {
    for (Orientation player : BOTH_PLAYERS) {
        backgrounds[player][AnimalOf(player)]->SetActive(true);
        // Must be read before the next line shrinks the bar, or every later length would be a
        // share of a share.
        baseScales[player] = bars[player]->localScale;
        bars[player]->localScale = BarScale(player);
    }
    if (gameIsOver) GUIMenu::Get().ShowWinnerText(topIsWinner);
}

void ProgressManager::Score(Orientation winner) {
    ShareOf(winner) += SHARE_PER_ROUND;
    ShareOf(Opponent(winner)) -= SHARE_PER_ROUND;
    Log("Progress: {:g} / {:g}", *ProgressBottom, *ProgressTop);
    if (ShareOf(winner) >= 1) {
        gameIsOver = true;
        topIsWinner = winner == TOP;
    }
    UpdateGFX();
}

void ProgressManager::UpdateGFX() {
    for (Orientation player : BOTH_PLAYERS) {
        StartRoutine(
            AnimateScale(bars[player], bars[player]->localScale, BarScale(player), PULL_SECONDS, PULL_DELAY));
    }
    // Waits as long as the bars do, so that the sound begins with the pull.
    StartRoutine(PlaySoundDelayed(PULL_DELAY));
}

Routine ProgressManager::AnimateScale(Ref<Object> object, Vec3 from, Vec3 to, float duration, float delay) {
    return TweenAfter(delay, duration, Ease::LINEAR,
                      [=](float t) { object->localScale = Lerp(from, to, t); });
}

Routine ProgressManager::PlaySoundDelayed(float delay) {
    co_await Seconds{delay};
    Game123SoundManager::Get().PlayLeinwandHoch();
}

}  // namespace kiro::race
