#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

namespace kiro::world {

/// An animal or vehicle of the scenery that answers a tap with a motion of its own and, where it has one, a
/// short sound. It opens nothing and reports nothing.
class Critter : public engine::Component {
public:
    /// Its state "Answer" plays the motion once.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    /// May be empty.
    engine::AudioClip sound;

    /// Does nothing while the last answer is still playing.
    void Answer();
};

}  // namespace kiro::world
