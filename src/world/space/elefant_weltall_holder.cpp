/*
 * Lets the elephant appear at random times and at a random distance from Kiro, above or below the
 * screen. OnFrame drives it: when the timer runs out, Appear places the elephant and starts its
 * animation, WindUp draws the next wait, and a delayed call hides it again.
 */
#include "world/space/elefant_weltall_holder.h"

#include "engine/animation/animator.h"
#include "engine/core/chance.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float OFF_SCREEN_Y = 6.5f;
constexpr float GONE_BEFORE_NEXT_SECONDS = 0.1f;

bool TossCoin() {
    return RandomInt(0, 2) == 1;
}
}  // namespace

void ElefantWeltallHolder::WindUp() {
    spawnTimer = RandomFloat(RandomSpawnRange.x, RandomSpawnRange.y);
}

void ElefantWeltallHolder::OnFrame() {
    spawnTimer -= FrameTime();
    if (spawnTimer >= 0) return;
    if (!elefant->Active()) Appear();
    WindUp();
    // Counted from the shortest possible wait: if that is 8 seconds, the elephant is hidden after
    // 7.9, before the next visit can come.
    DisableElefantDelayed(RandomSpawnRange.x - GONE_BEFORE_NEXT_SECONDS);
}

void ElefantWeltallHolder::Appear() {
    const float x = kiro->Position().x + RandomFloat(RandomXRange.x, RandomXRange.y);
    const bool fromTop = TossCoin();
    Owner().SetPosition({x, fromTop ? OFF_SCREEN_Y : -OFF_SCREEN_Y, Owner().Position().z});
    elefant->SetActive(true);
    elefant->Get<Animator>().SetTrigger(fromTop ? "Top" : "Bottom");
    Owner().localScale = TossCoin() ? Vec3{1} : FlipVec;
}

void ElefantWeltallHolder::DisableElefantDelayed(float delay) {
    CallLater(delay, [this] { elefant->SetActive(false); });
}

}  // namespace kiro::world
