#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace kiro::episodes {

/// Makes its object a blender that can whirr and shake.
class ZufallssendungMixerController : public engine::Component {
public:
    void Whirr();

private:
    void OnAdded() override;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> motor;
};

}  // namespace kiro::episodes
