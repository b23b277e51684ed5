#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "world/gimmicks/animated_gimmick.h"

namespace kiro::world {

/// The elephant on the mountain: a tap makes him trumpet. His animation resets him.
class ElefantAufBerg : public AnimatedGimmick {
public:
    void Animate();
};

/// The bat: a tap wakes it for a round through the cave. Its animation plays the sound and resets it.
class Fledermaus : public AnimatedGimmick {
public:
    void Toggle();
};

/// A fish that every touch makes big, or small again.
class Fish : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip soundBig;
    engine::AudioClip soundSmall;

private:
    void OnStart() override;
    void OnTouch() override;

    bool isSmall = true;
};

}  // namespace kiro::world
