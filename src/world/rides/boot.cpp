/*
 * Moves a boat along x between two borders, with Kiro as its child while he is aboard. Boarding
 * locks his input and sets the direction; each frame then steers, eases the speed, moves the boat
 * and tests the borders. At a border the boat is clamped and Kiro walks to that side's exit, and
 * his input returns when the walk has ended.
 */
#include "world/rides/boot.h"

#include "engine/core/easing.h"
#include "engine/input/input.h"
#include "engine/input/touch_router.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float DRIFTING_SPEED = 1;
constexpr float SETTING_OFF_SPEED = 2;
constexpr float STEERED_SPEED = 4;
constexpr float BOARDING_SECONDS = 0.6f;
constexpr float GLIDE_IN_SECONDS = 1;
constexpr float GLIDE_IN_DISTANCE = 6;
}  // namespace

void Boot::OnStart() {
    leftExit.y = rightExit.y = KiroInputController::TOP_BASELINE;
}

void Boot::OnKiroEnter() {
    // The exchange sets the flag and yields its old value, so entering again while aboard changes
    // nothing.
    if (std::exchange(kiroIsOnBoard, true)) return;
    kiro->SetMoveEnabled(false);
    TakeAboard(Owner());
    speedMod = SETTING_OFF_SPEED;
    // Kiro to the right of the boat's centre sends it left, away from the side he came from.
    MoveDirection = kiro->Owner().Position().x > Owner().Position().x ? -1 : 1;
    // A glide still under way would go on writing x against the ride.
    manoeuvre.Stop();
    manoeuvre = StartRoutine(StepToMiddle(BOARDING_SECONDS));
}

void Boot::OnFrame() {
    Steer();
    if (!kiroIsOnBoard) return;
    // The speed changes by at most one unit a second each second, so going from 1 to 4 takes three
    // seconds.
    currentSpeedMod = MoveTowards(currentSpeedMod, speedMod, FrameTime());
    Owner().localPosition.x += currentSpeedMod * FrameTime() * MoveDirection;
    kiro->kiroRenderer->flipX = MoveDirection < 0;
    CheckBorders();
}

void Boot::Steer() {
    const Input& input = Input::Get();
    if (TouchRouter::Get().PointerOnScreen()) return;
    if (input.PointerDown()) dragStart = input.Pointer();
    // The direction depends on where the drag began, not on the last movement of the pointer.
    if (input.PointerHeld() && input.Pointer().x != dragStart.x) {
        speedMod = STEERED_SPEED;
        MoveDirection = input.Pointer().x > dragStart.x ? 1 : -1;
    }
    if (input.PointerUp()) speedMod = DRIFTING_SPEED;
}

void Boot::CheckBorders() {
    float& x = Owner().localPosition.x;
    if (x >= RightBorderX) {
        x = RightBorderX;
        LeaveKiroRight();
    } else if (x <= LeftBorderX) {
        x = LeftBorderX;
        LeaveKiroLeft();
    }
}

void Boot::Leave(Vec3 exit) {
    if (!std::exchange(kiroIsOnBoard, false)) return;
    manoeuvre.Stop();
    LetGo();
    kiro->MoveToPosition(exit, Bind(*this, &Boot::FinishedLeavingBoat));
    MoveDirection = 0;
}

void Boot::SetPosition(bool left) {
    const float berth = left ? LeftBorderX : RightBorderX;
    // The exact comparison works because CheckBorders and GlideIn both assign the border value
    // itself.
    if (kiroIsOnBoard || Owner().localPosition.x == berth) return;
    manoeuvre.Stop();
    // The glide starts six units inside the border, wherever the boat lay before.
    manoeuvre = StartRoutine(GlideIn(berth + (left ? GLIDE_IN_DISTANCE : -GLIDE_IN_DISTANCE), berth));
}

Routine Boot::GlideIn(float from, float berth) {
    for (float t : Progress{GLIDE_IN_SECONDS, Ease::OUT}) {
        Owner().localPosition.x = Lerp(from, berth, t);
        co_await NextFrame{};
    }
    Owner().localPosition.x = berth;
}

}  // namespace kiro::world
