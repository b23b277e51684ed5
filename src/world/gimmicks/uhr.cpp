/*
 * Sets the hands by the local time about once a minute, and whirls them on a tap. While
 * isAnimating is set the hands belong to Spin, and ShowTime keeps off them.
 */
#include "world/gimmicks/uhr.h"

#include "analytics/webtrekk_manager.h"
#include "engine/core/clock.h"
#include "engine/core/easing.h"

namespace kiro::world {

using namespace engine;

void Uhr::OnFrame() {
    timer -= FrameTime();
    if (timer >= 0) return;
    timer = 60;
    if (!isAnimating) ShowTime();
}

void Uhr::ShowTime() {
    const DateTime now = Clock::Get().LocalNow();
    const auto minute = static_cast<float>(now.minute);
    grosserZeiger->SetAngle(minute * minuteSteps);
    // The hour hand moves on with the minutes: 15:30 gives (3 + 0.5) * -30 = -105 degrees, with
    // the minute hand at -180.
    kleinerZeiger->SetAngle((static_cast<float>(now.hour % 12) + minute / 60) * hourSteps);
}

void Uhr::AnimateClock() {
    if (std::exchange(isAnimating, true)) return;
    StartRoutine(Spin(kleinerZeiger, 1));
    StartRoutine(Spin(grosserZeiger, 3));
    WebtrekkManager::Get().TrackUhr();
}

Routine Uhr::Spin(Ref<Object> hand, int turns) {
    constexpr float SECONDS = 1.5f;
    constexpr float TURN = -359;
    const float start = hand->Angle();
    for (float t : Progress{SECONDS}) {
        // Repeat keeps the fraction of the turns done. With 3 turns, t = 0.5 gives 1.5, so the
        // hand is halfway round its second turn.
        hand->SetAngle(start + TURN * Repeat(t * static_cast<float>(turns), 1));
        co_await NextFrame{};
    }
    hand->SetAngle(start + TURN);
    // Both spins last equally long whatever their turns, so either may clear the flag.
    isAnimating = false;
}

}  // namespace kiro::world
