/*
 * Holds the robot while a zone plays its sequence. Entering calls `TriggerAgain`, which sets the
 * robot waiting and starts `TriggerSequence`; that one lets it go at the end. A permanent zone
 * also signs on with the robot's controller until the robot leaves.
 */
#include "games/robot/trigger.h"

#include "engine/core/log.h"
#include "games/robot/dizo_zodo_controller.h"
#include "games/robot/level_menu.h"
#include "games/robot/level_objects.h"

namespace kiro::robot {

using namespace engine;

namespace {

constexpr float RELEASE_DELAY = 0.51f;

}  // namespace

void DizoZodoTrigger::OnStart() {
    // A checkpoint does not listen for the reset, so one that fires only once stays spent.
    if (!isCheckpoint) DizoZodoMenu::resetObjectsDelegate->Subscribe(*this, &DizoZodoTrigger::Reset);
}

void DizoZodoTrigger::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != PLAYER_TAG) return;
    Log("Player enters trigger");
    if (IsSpent()) return;
    playerGO = other.Owner();
    if (permanentEffect) playerGO->Get<DizoZodoController>().AddActiveTrigger(*this);
    TriggerAgain();
}

void DizoZodoTrigger::OnTriggerExit(Collider& other) {
    if (permanentEffect && other.Owner().tag == PLAYER_TAG) {
        other.Owner().Get<DizoZodoController>().RemoveActiveTrigger(*this);
    }
}

void DizoZodoTrigger::TriggerAgain() {
    if (IsSpent()) return;
    auto& robot = playerGO->Get<DizoZodoController>();
    robot.waiting = true;
    mySequence = StartRoutine(TriggerSequence());
    wasActivated = true;
    if (isCheckpoint) robot.checkpointReached = true;
}

Routine DizoZodoTrigger::TriggerSequence() {
    // With a delay of 0.2, pauses of 0.5, two animators and one method, the robot is released
    // after 0.2 + 3 * 0.5 + 0.51 = 2.21 seconds.
    co_await Seconds{delayForAnimator};
    for (std::size_t i = 0; i < animators.size(); ++i) {
        animators[i]->SetTrigger(TriggerName.at(i));
        if (auto* sound = animators[i]->Owner().Find<AudioSource>()) sound->Play();
        co_await Seconds{timeBetweenAnimations};
    }
    for (const Action& method : methods) {
        method();
        co_await Seconds{timeBetweenAnimations};
    }
    if (Owner().tag != JUMP_PAD_TAG && Owner().tag != TURBINE_TAG) co_await Seconds{RELEASE_DELAY};
    playerGO->Get<DizoZodoController>().waiting = false;
}

void DizoZodoTrigger::Reset() {
    // Stopped first, or the sequence would go on to trigger animators that have just been rewound.
    mySequence.Stop();
    for (const Ref<Animator>& animator : animators) {
        if (!animator) continue;
        animator->Rewind();
        if (auto* bridge = animator->Owner().Find<DizoZodoBruecke>()) bridge->TakeStartPosition();
    }
    wasActivated = false;
}

}  // namespace kiro::robot
