/*
 * Reads touches every frame, but drives in the fixed step and then reports the position to the
 * progress bar. Both steps do nothing once IsRiding() is false. Falling and finishing share
 * LetGo(), which runs after the base class's part.
 */
#include "games/small/wakeboard/wakeboard_player_controler.h"

#include "engine/animation/animator.h"
#include "games/small/wakeboard/rope.h"
#include "games/small/wakeboard/wakeboard_progress_bar.h"

namespace kiro::small {

using namespace engine;

void WakeboardPlayerControler::OnFrame() {
    const bool touched = _isMultiplayer ? IsTouched(Half::LEFT) : IsTouched();
    if (IsRiding() && touched) RequestJump();
}

void WakeboardPlayerControler::OnFixedStep() {
    // This also leaves the progress bar where the run ended while he glides on.
    if (!IsRiding()) return;
    Drive();
    WakeboardProgressBar::Get().UpdateProgress(Owner().Position().x);
}

void WakeboardPlayerControler::GameOver() {
    Jumper::GameOver();
    LetGo();
}

void WakeboardPlayerControler::LevelFinished() {
    Jumper::LevelFinished();
    LetGo();
}

void WakeboardPlayerControler::LetGo() {
    Owner().Get<Animator>().SetEnabled(false);
    Owner().FindBelow<Rope>()->GameOver();
    // Without the pull he glides to a halt.
    constexpr float GLIDING_DRAG = 1.6f;
    Owner().Get<Rigidbody>().drag = GLIDING_DRAG;
}

void WakeboardPlayerControler::EnableSplashEffect(bool enable) {
    enable ? splashEffect->Play() : splashEffect->Stop();
}

}  // namespace kiro::small
