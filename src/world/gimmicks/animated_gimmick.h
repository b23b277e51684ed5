#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

namespace kiro::world {

/// A gimmick with an animation and a sound, which ignores taps until it is reset.
class AnimatedGimmick : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip sound;

    void PlaySound() { audioSource->PlayOnce(sound); }
    void Reset() { isAnimating = false; }

protected:
    /// Fires the trigger unless the gimmick is busy, and tells whether it did.
    bool Begin(const std::string& trigger) {
        if (std::exchange(isAnimating, true)) return false;
        animator->SetTrigger(trigger);
        return true;
    }

private:
    bool isAnimating = false;
};

}  // namespace kiro::world
