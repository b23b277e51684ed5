/*
 * Translates physics contacts into game events for bodies tagged as player. Solid contacts arm the
 * jump and drive sounds and spray, while trigger contacts end the run, either in a fall at an
 * obstacle or at the goal. The tag admits a body, and a look for its components then decides which
 * effects apply to it.
 */
#include "games/small/wakeboard/contacts.h"

#include "games/small/wakeboard/wakeboard_game_sound_manager.h"
#include "games/small/wakeboard/wakeboard_player_controler.h"
#include "games/small/wakeboard/wakeboard_settings.h"
#include "games/small/wakeboard/won_months.h"

namespace kiro::small {

using namespace engine;

namespace {

bool IsPlayer(const Collider& collider) {
    return collider.Owner().tag == "Player";
}

WakeboardPlayerControler* RiderOf(const Collider& collider) {
    return collider.Owner().Find<WakeboardPlayerControler>();
}

}  // namespace

void Obstacle::OnStart() {
    // Wider than the solid box and lower, so that a side is met here first and the top not at all.
    constexpr Vec2 DEATH_ZONE_SHARE{1.1f, 0.8f};
    const auto& col = Owner().Get<BoxCollider2D>();
    // A box of 2 by 1 gets a zone of 2.2 by 0.8: it juts out 0.1 at either side and stays 0.1
    // below the top, so a landing touches the solid box alone.
    auto& deathZone = Owner().Add<BoxCollider2D>(Vec2{col.size} * DEATH_ZONE_SHARE, Vec2{col.centre});
    deathZone.isTrigger = true;
    deathZone.layer = col.layer;
}

void Obstacle::OnCollisionEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    if (auto* jumper = other.Owner().Find<Jumper>()) jumper->SetCanJump(true);
    // A tagged body without the rider's component may land and jump again, but makes no grinding
    // sound.
    if (playGrindSound && RiderOf(other)) WakeboardGameSoundManager::Get().PlayKiroGrind();
}

void Obstacle::OnCollisionExit(Collider& other) {
    if (IsPlayer(other)) WakeboardGameSoundManager::Get().StopKiroSound();
}

void Obstacle::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    if (auto* jumper = other.Owner().Find<Jumper>()) jumper->GameOver();
    if (auto* rider = RiderOf(other)) rider->EnableSplashEffect(false);
}

void Baseline::OnCollisionEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // Remembered for the exit, which switches the spray off again; it is null for a body that is
    // not the rider.
    playerControler = RiderOf(other);
    if (playerControler) playerControler->EnableSplashEffect(true);
    WakeboardGameSoundManager::Get().PlayPlatschSound();
    WakeboardGameSoundManager::Get().PlayKiroOnWater();
}

void Baseline::OnCollisionExit(Collider& other) {
    if (IsPlayer(other) && playerControler) playerControler->EnableSplashEffect(false);
}

void WakeboardGoalTrigger::OnStart() {
    // The star appears only in a monthly run whose month has not been won yet.
    if (Star) Star->SetActive(WakeboardSettings::isMonthly && !IsThisMonthWon());
}

void WakeboardGoalTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    if (auto* rider = RiderOf(other)) rider->LevelFinished();
    effect->Play();
    if (Star) Star->SetActive(false);
}

}  // namespace kiro::small
