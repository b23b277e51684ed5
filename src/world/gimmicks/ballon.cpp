/*
 * Turns a touch into a gust of five seconds, during which further touches are neither obeyed nor
 * tracked.
 */
#include "world/gimmicks/ballon.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/tween.h"

namespace kiro::world {

using namespace engine;

void Ballon::OnTouch() {
    if (gust.Running()) return;
    gust = StartRoutine(Gust());
    WebtrekkManager::Get().TrackBallon();
}

Routine Ballon::Gust() {
    constexpr float TOP_FACTOR = 6.6f;
    const auto blend = [this](float from, float to, float seconds) {
        // The factors apply to baseSpeed: with a baseSpeed of 2 the animator climbs to 13.2 within
        // one second and sinks back to 2 over four.
        return Tween(seconds, Ease::IN,
                     [=, this](float t) { animator->speed = baseSpeed * Lerp(from, to, t); });
    };
    auto speedUp = blend(1, TOP_FACTOR, 1);
    co_await speedUp;
    auto slowDown = blend(TOP_FACTOR, 1, 4);
    co_await slowDown;
}

}  // namespace kiro::world
