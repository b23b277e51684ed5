/*
 * Runs a small dodging game: taps push the player sideways, a spawner adds enemies on a countdown,
 * and each enemy steps towards the player it was given. An enemy that hits the player only logs
 * it, while a weapon's collisions and triggers share one handler that destroys enemies by tag.
 */
#include "prototypes/dodging.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"

namespace kiro::prototypes {

using namespace engine;

namespace {

constexpr int SPAWN_REACH = 8;
constexpr float SPAWN_HEIGHT = 5;
constexpr float SPAWN_JITTER = 0.5f;

}  // namespace

void OHPlayerController::OnFrame() {
    if (!Input::Get().PointerDown()) return;
    const float screenCenter = Screen::Get().Width() / 2.f;
    const float side = Input::Get().Pointer().x < screenCenter ? -1 : 1;
    rb->AddImpulse(RIGHT * side * power);
    Owner().SetRotation(LookRotation(FORWARD * side));
}

void OHEnemySpawner::OnFrame() {
    timer -= FrameTime();
    // The timer starts at 0, so the first enemy comes at once.
    if (timer >= 0) return;
    Object& enemy = Stage::Get().Instantiate(EnemyTemplate, &Owner());
    enemy.SetPosition({RandomInt(-SPAWN_REACH, SPAWN_REACH + 1), SPAWN_HEIGHT, 0});
    // Without this call an enemy has no target and does not home in.
    enemy.Get<OHEnemy>().Init(player);
    // A rate of 2 gives 1.5 to 2.5 seconds.
    timer = RandomFloat(spawnRate - SPAWN_JITTER, spawnRate + SPAWN_JITTER);
}

void OHEnemy::OnFixedStep() {
    if (player) Owner().SetPosition(MoveTowards(Owner().Position(), player->Position(), speed * FrameTime()));
}

void OHEnemy::OnCollisionEnter(Collider& other) {
    if (other.Owner().tag == PLAYER_TAG) Log("Enemy hit player");
}

void OHWeapon::OnTriggerEnter(Collider& other) {
    Log("Collision");
    if (other.Owner().tag == ENEMY_TAG) other.Owner().Destroy();
}

}  // namespace kiro::prototypes
