#pragma once

#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"

// What the rider and the elephant can run into.
namespace kiro::small {

class WakeboardPlayerControler;

/// Its top is safe and arms the jump; its sides end the run.
class Obstacle : public engine::Component, public engine::ContactListener {
public:
    bool playGrindSound = true;

    void OnCollisionEnter(engine::Collider& other) override;
    void OnCollisionExit(engine::Collider& other) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnStart() override;
};

/// The water line: landing on it splashes, and the rider sprays while he is on it.
class Baseline : public engine::Component, public engine::ContactListener {
public:
    void OnCollisionEnter(engine::Collider& other) override;
    void OnCollisionExit(engine::Collider& other) override;

private:
    engine::Ref<WakeboardPlayerControler> playerControler;
};

/// The goal, with the star of the month while that is still to be won.
class WakeboardGoalTrigger : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<engine::ParticleEmitter> effect;
    engine::Ref<engine::Object> Star;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnStart() override;
};

}  // namespace kiro::small
