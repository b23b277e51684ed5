/*
 * Starts chair and duck together, then times the quack and the unlocking itself: the sound comes
 * after 0.3 seconds, and the next tap counts after 1.8.
 */
#include "world/gimmicks/strandkorb.h"

#include "analytics/webtrekk_manager.h"

namespace kiro::world {

using namespace engine;

void Strandkorb::Animate() {
    if (!Begin("Activate")) return;
    animatorEnte->SetTrigger("Activate");
    StartRoutine(QuackThenRest());
    WebtrekkManager::Get().TrackStrandkorb();
}

Routine Strandkorb::QuackThenRest() {
    co_await Seconds{0.3f};
    PlaySound();
    co_await Seconds{1.5f};
    Reset();
}

}  // namespace kiro::world
