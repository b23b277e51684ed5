#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_catalogue.h"

namespace kiro::world {

/// The birds in the tree: a tap sends the flock from one anchor to the other, bird after bird.
class BirdManager : public engine::Component {
public:
    /// Builds a bird with an animator. It flies towards the right.
    engine::Template BirdTemplate;
    engine::Ref<engine::Object> anchorLeft;
    engine::Ref<engine::Object> anchorRight;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip audioClip;
    int birdCount = 10;

    /// With `left` they set out from the left anchor.
    void Activate(bool left);

private:
    void OnStart() override;
    engine::Routine AnimateBird(engine::Ref<engine::Object> bird, engine::Vec3 fromPos, engine::Vec3 toPos,
                                float delay, float duration);
    engine::Routine ResetDelayed(float delay);

    std::vector<engine::Ref<engine::Object>> birds;
    bool isActivated = false;
};

}  // namespace kiro::world
