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
    /// Where the spin has turned it; it is shown so in steps of a pixel.
    engine::Quat m_turned{1, 0, 0, 0};
    /// How far the rock reaches from its centre, in world units.
    float m_reach = 0;
    float m_fromIntensity = 0;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace kiro::small
