#pragma once

#include "engine/audio/audio_source.h"

namespace kiro::world {

/// The popcorn cart's sound, for its animation to call.
class Popcorn : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip sound;

    void PlayPopcornSound() { audioSource->PlayOnce(sound); }
};

}  // namespace kiro::world
