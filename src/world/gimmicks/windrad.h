#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace kiro::world {

/// The tones of the wind wheels, played on its object's audio source.
class WindOrgel : public engine::Component {
public:
    std::vector<engine::AudioClip> sounds;

    /// A tone that it does not have is silence.
    void PlaySound(int i);
};

/// A wind wheel: a touch plays its tone and whirls it.
class Windrad : public engine::Component {
public:
    int ton = 0;
    engine::Ref<WindOrgel> orgel;
    /// Degrees a second, clockwise.
    float speed = 50;
    engine::Ref<engine::Object> Rotor;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTouch() override;

    float speedOrigin = 0;
    float maxSpeed = 0;
    engine::RoutineHandle reset;
};

}  // namespace kiro::world
