/*
 * Redraws a two-point line late in the frame, until losing the run starts a routine that pulls it
 * in.
 */
#include "games/small/wakeboard/rope.h"

#include "engine/core/easing.h"

namespace kiro::small {

using namespace engine;

void Rope::OnLateFrame() {
    if (gameOver) return;
    originPosition = origin->Position();
    targetPosition = target->Position();
    Draw(originPosition, targetPosition);
}

void Rope::GameOver() {
    if (!std::exchange(gameOver, true)) StartRoutine(SnapBack());
}

Routine Rope::SnapBack() {
    // This offset stays frozen while the rider's end is read anew: at t = 0.5 the loose end is
    // half the offset from him.
    const Vec3 towardsBoat = originPosition - targetPosition;
    for (float t : Progress{0.25f}) {
        Draw(target->Position() + towardsBoat * (1 - t), target->Position());
        co_await NextFrame{};
    }
    lr->SetEnabled(false);
}

void Rope::Draw(Vec3 from, Vec3 to) {
    lr->points = {lr->Owner().ToLocal(from), lr->Owner().ToLocal(to)};
}

}  // namespace kiro::small
