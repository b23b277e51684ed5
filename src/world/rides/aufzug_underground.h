#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "world/rides/carrier.h"

namespace kiro::world {

/// The lift between the beach and the cave. From below it starts by itself; at the top it waits for its
/// switch.
class AufzugUnderground : public Carrier, public LiftState {
public:
    engine::Ref<engine::Animator> AufzugAnim;
    engine::Ref<engine::Object> Platte;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip soundHoch, soundRunter;
    /// Lit while Kiro stands in the lift; only then does the switch work.
    engine::Ref<engine::SpriteRenderer> lampeAn;

    /// The switch.
    void Activate();
    /// Fetches the empty lift.
    void SetPosition(bool down);

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnStart() override;
    void OnKiroEnter() override;
    engine::Routine Ride();
    void Send(bool up, float speed);

    bool KiroIsInLift = false;
};

}  // namespace kiro::world
