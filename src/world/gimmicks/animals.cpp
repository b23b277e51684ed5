/*
 * Lets the elephant, the bat and the fish answer taps and reports each answer to the tracking.
 * Elephant and bat go through Begin, so taps while they are busy are not tracked either; the fish
 * has no such lock.
 */
#include "world/gimmicks/animals.h"

#include "analytics/webtrekk_manager.h"
#include "engine/core/chance.h"

namespace kiro::world {

using namespace engine;

void ElefantAufBerg::Animate() {
    if (!Begin("Activate")) return;
    PlaySound();
    WebtrekkManager::Get().TrackElefantAufBerg();
}

void Fledermaus::Toggle() {
    if (Begin("Show")) WebtrekkManager::Get().TrackFledermaus();
}

void Fish::OnStart() {
    animator->speed = RandomFloat(0.6f, 1);
}

void Fish::OnTouch() {
    animator->SetTrigger(isSmall ? "Big" : "Small");
    // Trigger and sound both go by the old size, so isSmall flips after them.
    audioSource->PlayOnce(isSmall ? soundBig : soundSmall);
    isSmall = !isSmall;
    WebtrekkManager::Get().TrackFisch();
}

}  // namespace kiro::world
