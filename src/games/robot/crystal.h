#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/static.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"

namespace kiro::robot {

/// A crystal that the robot picks up. One that an earlier visit has saved is drawn pale.
class DizoZodoCrystal : public engine::Component, public engine::ContactListener {
public:
    static inline engine::Static<engine::Event<DizoZodoCrystal&>> coinCollectedDelegate;

    /// Unique in the whole game.
    int CoinID = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip clip;
    /// Stays behind when the crystal is taken.
    engine::Ref<engine::ParticleEmitter> sparkle;

    void Hide();
    void Show();

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnStart() override;
};

}  // namespace kiro::robot
