#pragma once

#include "app/widgets/ambient_sound_manager.h"
#include "engine/physics/collider.h"
#include "world/character/kiro_sound_manager.h"

namespace kiro::world {

inline constexpr const char* PLAYER_TAG = "Player";

/// An area that answers when the player comes into it.
class Zone : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::Collider& other) final;

protected:
    virtual void OnPlayerEnter(engine::Object& player) = 0;
};

/// Brings on the ambient loop of its place.
class AmbientSoundTrigger : public Zone {
public:
    engine::Ref<AmbientSoundManager> manager;
    AMBIENT ambientType = AMBIENT::WIESE;

private:
    void OnPlayerEnter(engine::Object&) override { manager->PlayAmbientSound(ambientType); }
};

/// Tells Kiro's footsteps what the ground is.
class WalkModeSoundTrigger : public Zone {
public:
    engine::Ref<KiroSoundManager> msm;
    WALKMODE walkMode = WALKMODE::WIESE;

private:
    void OnPlayerEnter(engine::Object&) override { msm->SetWalkMode(walkMode); }
};

/// Calls whatever the scene has bound to it.
class DefaultTrigger : public Zone {
public:
    engine::Event<> invokeMethod;

private:
    void OnPlayerEnter(engine::Object&) override { invokeMethod(); }
};

/// A way out of a scene, which has the last word on where Kiro stands in the next.
class DoorTrigger : public Zone {
public:
    engine::Vec3 WorldPos;
    engine::Event<> invokeMethod;

private:
    void OnPlayerEnter(engine::Object& player) override;
};

}  // namespace kiro::world
