#pragma once

#include "engine/audio/audio_source.h"
#include "games/small/asteroids/blinker.h"

namespace kiro::small {

/// One of the five asteroids: it spins slowly, and blinks with a tone of its own.
class Asteroid : public engine::Component, public Blinker {
public:
    engine::AudioClip sound;

    /// Lasts twice `duration`.
    void Blink(float duration);

private:
    void OnStart() override;
    void OnFrame() override;

    /// Degrees a second about each axis.
    engine::Vec3 m_rotation;
    float m_fromIntensity = 0;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace kiro::small
