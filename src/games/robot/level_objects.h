#pragma once

#include "engine/core/lasting.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/scene_singleton.h"
#include "games/robot/dizo_zodo_controller.h"

// The small things of a level that act on the robot or answer to it.
namespace kiro::robot {

/// Throws the robot against its own forward direction.
class DizoZodoJumpPad : public engine::Component {
public:
    engine::Ref<DizoZodoController> player;

    void Activate();
    void RunAnimation();
};

/// Blows the robot along its forward direction, unless something stands between them.
class DizoZodoTurbine : public engine::Component {
public:
    engine::Ref<DizoZodoController> player;

    void Activate();
};

/// The carpet: a robot that falls on it ends its run.
class DizoZodoTeppich : public engine::Component, public engine::ContactListener {
public:
    static inline engine::Lasting<engine::Event<>> playerOnFloorDelegate;

    engine::Ref<engine::AudioSource> audioSource;

    void OnCollisionEnter(engine::Collider& other) override;
};

/// A bridge, which its animator rolls out and in.
class DizoZodoBruecke : public engine::Component {
public:
    bool isActiveOnStart = false;
    engine::Ref<engine::Animator> anim;

    /// From its animator's first state.
    void TakeStartPosition();

private:
    void OnStart() override { TakeStartPosition(); }
};

/// A fish that swims at a pace of its own.
class DizoZodoFischController : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

private:
    void OnStart() override;
};

/// Throws confetti into the camera's view.
class DizoZodoConfettiController
    : public engine::SceneSingleton<DizoZodoConfettiController, engine::Component, engine::Kept::FOR_RUN> {
public:
    void Activate();

private:
    void OnStart() override;

    engine::Ref<engine::ParticleEmitter> emitter;
};

}  // namespace kiro::robot
