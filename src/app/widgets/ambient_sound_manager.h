#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace kiro {

enum class AMBIENT { WIESE, STADT, UEBERWASSER, UNTERWASSER, UNTERDERERDE, STRAND, BERG, WAKEBOARD, WELTALL };

/// Plays the background loop of a scene on its object's audio source, and cross-fades between loops.
class AmbientSoundManager : public engine::Component {
public:
    struct AmbientSound {
        AMBIENT ambient;
        engine::AudioClip clip;
    };

    std::vector<AmbientSound> ambientSounds;

    /// Fades out for a second, and in with that loop for another. Without such a loop nothing happens.
    void PlayAmbientSound(AMBIENT ambient);
    /// Empty if it has none for that place.
    engine::AudioClip ClipOf(AMBIENT ambient) const;

private:
    void OnWake() override;
    engine::Routine CrossFade(engine::AudioClip clip);
    engine::Routine FadeTo(float volume);

    engine::Ref<engine::AudioSource> player;
    float sceneVolume = 1;
    engine::RoutineHandle crossFade;
};

}  // namespace kiro
