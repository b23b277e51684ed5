/*
 * Moves the decorations, each on its own clock. A triggered streak is first placed outside its
 * field by a routine, and OnFrame then flies it across until it has left at the other side. The
 * sweeping lasers count down a timer, Kiro's peeks follow a fixed list with random pauses, and the
 * loading sign turns steadily.
 */
#include "holodeck/decorations.h"

#include <array>

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/graphics/line.h"

namespace kiro::holodeck {

using namespace engine;

namespace {

/// A streak starts beyond the top or left edge of this, and stops at the opposite one.
const Rect STREAK_FIELD{{-7, -4}, {7, 9}};

/// Odd codes are mirrored; from 2 on they are the second way of peeking.
constexpr std::array PEEKS{0, 1, 2, 3, 0, 3, 2, 1, 3, 1, 0, 2};

}  // namespace

Routine Holodeck2DLaser::TriggerSequence() {
    ShowTrails(false);
    const int headStart = RandomInt(0, 10);
    if (isVertical) {
        Owner().localPosition.y = STREAK_FIELD.max.y + headStart;
    } else {
        Owner().localPosition.x = STREAK_FIELD.min.x - headStart;
    }
    // The trails stay off for a frame after the jump, so that they draw no line from the old place
    // to the new one.
    co_await NextFrame{};
    speed = baseSpeed + RandomInt(-1, 5);
    flying = true;
    ShowTrails(true);
}

void Holodeck2DLaser::OnFrame() {
    if (!flying) return;
    Vec3& position = Owner().localPosition;
    position += (isVertical ? -UP : RIGHT) * speed * FrameTime();
    // Only the far edge ends the flight, as the start lies at or beyond the near one: a vertical
    // streak starts at y 9 or higher and stops below -4.
    flying = isVertical ? position.y >= STREAK_FIELD.min.y : position.x <= STREAK_FIELD.max.x;
}

void Holodeck2DLaser::ShowTrails(bool show) {
    for (Trail* trail : Owner().FindAllBelow<Trail>()) trail->SetEnabled(show);
}

void Holodeck2DLaserController::Trigger() {
    for (const auto& laser : all2DLaser) laser->Trigger();
}

void HolodeckLaserController::OnStart() {
    // A flat laser sweeps in its first frame.
    timer = is2D ? 0 : RandomInt(3, 10);
}

void HolodeckLaserController::OnFrame() {
    timer -= FrameTime();
    if (timer > 0) return;

    Vec3& position = Owner().localPosition;
    if (isHorizontal && is2D) {
        anim->speed = 0.75f;
        position.y = RandomItem(laserPositions);
        timer = RandomFloat(0.25f, 0.5f);
    } else {
        (isHorizontal ? position.z : position.x) = RandomItem(laserPositions);
        timer = RandomFloat(2.25f, 5);
    }
    anim->SetTrigger("Start");
}

Routine HolodeckKiroController::KiroAnimSequence() {
    for (;;) {
        for (const int code : PEEKS) {
            sprite->localScale.x = code % 2 == 0 ? 1 : -1;
            // Code 3, for example, is mirrored and peeks the second way.
            anim->SetTrigger(code < 2 ? "GuckenRechts" : "GuckenRechts2");
            co_await Seconds{static_cast<float>(RandomInt(4, 8))};
        }
    }
}

void HolodeckPreloader::OnFrame() {
    Owner().SetAngle(Owner().Angle() + speed * FrameTime());
}

}  // namespace kiro::holodeck
