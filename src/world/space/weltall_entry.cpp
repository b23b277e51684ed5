/*
 * Plays the departure into space. StartTrip checks that Kiro is free, holds him still and places
 * the elephant; Sequence then runs sounds, arrival and beam in turn and ends by calling what the
 * scene has bound to invokeMethod.
 */
#include "world/space/weltall_entry.h"

#include "analytics/webtrekk_manager.h"
#include "engine/core/easing.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float OUT_OF_SIGHT_SECONDS = 0.5f;
constexpr float ARRIVAL_SECONDS = 2.5f;
constexpr float BEAM_SECONDS = 1;
constexpr float DEPARTURE_SECONDS = 6;
}  // namespace

void WeltallEntry::StartTrip() {
    if (blocked || !kiro->IsFree()) return;
    // Not cleared again in this class, so one instance makes one trip.
    blocked = true;
    kiro->SetMoveEnabled(false);
    Vec3 position = elefant->Position();
    position.x = kiro->Owner().Position().x - ELEPHANT_OFFSET;
    elefant->SetPosition(position);
    StartRoutine(Sequence());
    WebtrekkManager::Get().TrackHaltestelle();
}

Routine WeltallEntry::Sequence() {
    audioSource->pitch = 1;
    audioSource->PlayOnce(elefantKommt);
    co_await Seconds{OUT_OF_SIGHT_SECONDS};
    elefant->SetActive(true);
    co_await Seconds{ARRIVAL_SECONDS};

    audioSource->PlayOnce(beam);
    for (float t : Progress{BEAM_SECONDS}) {
        kiroSprite->alpha = 1 - t;
        audioSource->pitch = 1 + t;
        co_await NextFrame{};
    }
    // Makes Kiro fully invisible, whatever the last step of the loop was.
    kiroSprite->alpha = 0;
    // The beam raised the pitch towards 2; the next sound on the same source needs it back at 1.
    audioSource->pitch = 1;
    audioSource->PlayOnce(elefantFliegtWeg);
    co_await Seconds{DEPARTURE_SECONDS};
    invokeMethod();
}

}  // namespace kiro::world
