/*
 * Flies the zeppelin out and home again in two legs of two seconds each.
 */
#include "world/gimmicks/zeppelin.h"

#include "analytics/webtrekk_manager.h"
#include "world/scenery/glide.h"

namespace kiro::world {

using namespace engine;

void Zeppelin::Animate() {
    // A second flight started on the way would take a place in mid-air for home.
    if (std::exchange(isAnimating, true)) return;
    StartRoutine(Fly());
    WebtrekkManager::Get().TrackZeppelin();
}

Routine Zeppelin::Fly() {
    constexpr float DISTANCE = 30;
    constexpr float LEG_SECONDS = 2;
    const Vec3 home = Owner().localPosition;
    auto out = Glide(Owner(), home, home - RIGHT * DISTANCE, LEG_SECONDS, Ease::IN);
    co_await out;
    // Between the legs it jumps from 30 units left of home to 30 units right, which goes unseen
    // only if both places are off the screen.
    auto back = Glide(Owner(), home + RIGHT * DISTANCE, home, LEG_SECONDS, Ease::OUT);
    co_await back;
    isAnimating = false;
}

}  // namespace kiro::world
