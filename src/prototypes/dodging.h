#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/scene_catalogue.h"

namespace kiro::prototypes {

inline constexpr std::string_view PLAYER_TAG = "Player";
inline constexpr std::string_view ENEMY_TAG = "Enemy";

/// A tap on either half of the screen pushes the player to that side.
class OHPlayerController : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rb;
    /// The impulse of a push.
    float power = 0;

private:
    void OnFrame() override;
};

/// Lets enemies appear above the player, at uneven times.
class OHEnemySpawner : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    engine::Template EnemyTemplate;
    /// The mean seconds between two enemies.
    float spawnRate = 0;

private:
    void OnFrame() override;

    float timer = 0;
};

/// Homes in on the player.
class OHEnemy : public engine::Component, public engine::ContactListener {
public:
    /// World units a second.
    float speed = 0;

    void Init(engine::Ref<engine::Object> target) { player = std::move(target); }
    void OnCollisionEnter(engine::Collider& other) override;

private:
    void OnFixedStep() override;

    engine::Ref<engine::Object> player;
};

/// Destroys the enemies that it touches.
class OHWeapon : public engine::Component, public engine::ContactListener {
public:
    void OnCollisionEnter(engine::Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace kiro::prototypes
