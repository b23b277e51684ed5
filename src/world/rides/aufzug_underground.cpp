/*
 * Carries Kiro up and down the shaft. The lamp doubles as the sign that the lift is ready:
 * entering lights it, Activate demands it, and Ride darkens it until arrival. isActivated says
 * whether the lift is up, and KiroIsInLift lasts from the start of a ride until he leaves the
 * trigger.
 */
#include "world/rides/aufzug_underground.h"

#include "analytics/webtrekk_manager.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float BOARDING_SECONDS = 0.25f;
// Has to cover the lift's animation at speed 1, as Ride waits by time and does not ask the
// animator.
constexpr float RIDE_SECONDS = 3.2f;
constexpr float EMPTY_SPEED = 2;
constexpr float WALK_OUT = 4;
}  // namespace

void AufzugUnderground::OnStart() {
    if (isActivated) AufzugAnim->Play("Up");
}

void AufzugUnderground::OnKiroEnter() {
    if (!KiroIsInLift) lampeAn->SetEnabled(true);
}

// Not only as he enters: a scene may start with him in the shaft and the lift still to be fetched.
void AufzugUnderground::OnTriggerStay(Collider& other) {
    const bool below = other.Owner().Position().y < KiroInputController::BOTTOM_BASELINE + 1;
    // After a ride down KiroIsInLift is still true, which keeps the lift from taking him straight
    // up again.
    if (below && !isActivated && !KiroIsInLift) Activate();
}

void AufzugUnderground::OnTriggerExit(Collider& other) {
    if (other.Owner().tag != PLAYER_TAG) return;
    KiroIsInLift = false;
    lampeAn->SetEnabled(false);
}

void AufzugUnderground::Activate() {
    if (!lampeAn->Enabled() || !kiro->IsFree()) return;
    WebtrekkManager::Get().TrackAufzugSchalter();
    KiroIsInLift = true;
    kiro->SetMoveEnabled(false);
    StartRoutine(Ride());
}

Routine AufzugUnderground::Ride() {
    lampeAn->SetEnabled(false);
    auto boarding = StepToMiddle(BOARDING_SECONDS);
    co_await boarding;

    TakeAboard(*Platte);
    kiro->Owner().localPosition.y = 0;
    // Chosen before Send, which flips isActivated. From there on the flag names the floor he is
    // heading for.
    audioSource->PlayOnce(isActivated ? soundRunter : soundHoch);
    Send(!isActivated, 1);
    co_await Seconds{RIDE_SECONDS};

    if (isActivated) {
        SetDownOn(KiroInputController::TOP_BASELINE);
        kiro->SetMoveEnabled(true);
    } else {
        SetDownOn(KiroInputController::BOTTOM_BASELINE);
        kiro->MoveToPosition(kiro->Owner().Position() - RIGHT * WALK_OUT);
    }
    lampeAn->SetEnabled(true);
}

void AufzugUnderground::SetPosition(bool down) {
    // Acts only if the lift is at the other end: down = true with the lift up sends it down, and
    // with the lift already down nothing happens.
    if (down == isActivated) Send(!down, EMPTY_SPEED);
}

void AufzugUnderground::Send(bool up, float speed) {
    AufzugAnim->speed = speed;
    AufzugAnim->SetTrigger(up ? "Activate" : "Deactivate");
    isActivated = up;
}

}  // namespace kiro::world
