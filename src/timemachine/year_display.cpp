/*
 * Moves the slider along the scale, either by a timed routine to a given year or freely in
 * OnFrame, and turns the gears with it. The year is not stored but read back from the position.
 * minPos has to be less than maxPos.
 */
#include "timemachine/year_display.h"

#include "engine/core/easing.h"

namespace kiro::timemachine {

using namespace engine;

namespace {

// Steps between the years, 50 for 51 years.
constexpr int STEP_COUNT = ZQ_JahresAnzeigeController::MaxJahr - ZQ_JahresAnzeigeController::MinJahr;
constexpr float SECONDS_PER_YEAR = 0.05f;

}  // namespace

float ZQ_JahresAnzeigeController::MoveToYear(int year) {
    animationRoutine.Stop();
    const float stepSize = (maxPos - minPos) / STEP_COUNT;
    const float from = Owner().localPosition.x;
    // On a scale from 0 to 500 a step is 10, so 1996 lies at 250; coming from 0, that takes 25
    // steps or 1.25 seconds.
    const float to = minPos + stepSize * (std::clamp(year, MinJahr, MaxJahr) - MinJahr);
    const float duration = std::abs(to - from) / stepSize * SECONDS_PER_YEAR;
    animationRoutine = StartRoutine(AnimateMove(from, to, duration));
    return duration;
}

Routine ZQ_JahresAnzeigeController::AnimateMove(float from, float to, float duration) {
    for (float t : Progress{duration}) {
        Owner().localPosition.x = Lerp(from, to, t);
        TurnGears(from > to ? -1 : 1);
        co_await NextFrame{};
    }
    // Lands exactly on the year, whatever the last frame's progress was.
    Owner().localPosition.x = to;
}

void ZQ_JahresAnzeigeController::MoveFreely(int direction) {
    animationRoutine.Stop();
    move = direction;
    speedModifier = 1;
}

int ZQ_JahresAnzeigeController::Stop() {
    move = 0;
    return GetYear();
}

int ZQ_JahresAnzeigeController::GetYear() const {
    // Halves go to the even neighbour.
    return MinJahr + static_cast<int>(
                         std::nearbyint(STEP_COUNT * InverseLerp(minPos, maxPos, Owner().localPosition.x)));
}

void ZQ_JahresAnzeigeController::OnFrame() {
    if (move == 0) return;
    // Grows by 1 a second: after two seconds he runs at three times the speed.
    speedModifier += FrameTime();
    float& x = Owner().localPosition.x;
    x = std::clamp(x + move * FrameTime() * speed * speedModifier, minPos, maxPos);
    TurnGears(move * speedModifier);
    text->text = std::to_string(GetYear());
}

void ZQ_JahresAnzeigeController::TurnGears(float factor) {
    for (const Gear& gear : gears)
        gear.wheel->SetAngle(gear.wheel->Angle() - gear.speed * FrameTime() * factor);
}

}  // namespace kiro::timemachine
