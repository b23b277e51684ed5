/*
 * Turns the Earth each frame and plays the way home when BackToEarth is called. The routine and
 * OnFrame share the speed: the routine only raises it, and OnFrame does the turning.
 */
#include "world/space/erde.h"

#include "app/frame/preloader.h"
#include "app/navigation/scene_names.h"
#include "engine/core/easing.h"
#include "engine/scene/stage.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float SPIN_UP_SECONDS = 2;
constexpr float SPIN_UP_FACTOR = 100;
constexpr float HOME_X = 87;
constexpr float LOAD_DELAY = 0.5f;
}  // namespace

void Erde::OnFrame() {
    erdeGFX->SetAngle(erdeGFX->Angle() + speed * FrameTime());
}

void Erde::BackToEarth() {
    // Sets the flag and tests its old value in one step, so further taps do not start a second
    // routine.
    if (std::exchange(isActive, true)) return;
    kiro->SetMoveEnabled(false);
    StartRoutine(AnimateBackToEarth());
}

Routine Erde::AnimateBackToEarth() {
    const float usual = speed;
    for (float t : Progress{SPIN_UP_SECONDS}) {
        // Worked out from the saved speed, so it does not compound: 3 degrees a second ends at
        // 300.
        speed = Lerp(usual, usual * SPIN_UP_FACTOR, t);
        co_await NextFrame{};
    }
    KiroInputController::ReturnTo(HOME_X);
    Preloader::Find()->FadeInBlende(Preloader::BLEND);
    co_await Seconds{LOAD_DELAY};
    Stage::Get().Load(scene_name::WORLD);
}

}  // namespace kiro::world
