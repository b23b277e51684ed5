#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lasting.h"
#include "engine/scene/object.h"

namespace kiro::world {

/// The pipe in the cave. The first tap of an app run turns its water on before the game opens.
class PipeGameEntry : public engine::Component {
public:
    /// Whether the water runs.
    static inline engine::Lasting<bool> isActive{false};

    engine::Event<> invokeMethod;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> emitter;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip openSound;

    void Activate();

private:
    void OnStart() override;
    engine::Routine Sequence();

    bool blocked = false;
};

}  // namespace kiro::world
