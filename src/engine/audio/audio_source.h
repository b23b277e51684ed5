#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/listed.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

/// Plays its clip, and any number of others once over it. It falls silent when it is disabled or gone, and
/// waits while a modal object holds the scene. The game clock's speed does not touch it.
class AudioSource : public Component, public Listed<AudioSource> {
public:
    /// In world units from the main camera, across the screen: full volume up to `near`, none from `far` on.
    struct FallOff {
        float near = 0;
        float far = 0;
    };

    explicit AudioSource(AudioClip played = {}) : clip(std::move(played)) {}
    ~AudioSource() override { Stop(); }

    AudioClip clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    /// Plays `clip` at its start, and again whenever it is enabled after that.
    bool playOnStart = false;
    std::optional<FallOff> fallOff;

    /// Plays `clip` from its beginning, or goes on with it after `Pause`.
    void Play();
    /// Makes that its clip, and plays it.
    void Play(AudioClip next);
    void PlayOnce(const AudioClip& sound, float loudness = 1);
    void Pause();
    /// Also stops what plays once.
    void Stop();
    /// Whether anything plays, also once.
    bool IsPlaying() const;

    /// Seconds into `clip`; 0 when it is neither playing nor paused.
    float Time() const;
    void Seek(float seconds);

private:
    friend class Audio;

    struct Sound {
        std::shared_ptr<Voice> voice;
        float loudness = 1;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool CanPlay(const AudioClip& sound) const;
    float VolumeAtListener() const;
    void UpdateVoices();

    /// All that play or are paused; `main` is among them.
    std::vector<Sound> sounds;
    std::shared_ptr<Voice> main;
    bool paused = false;
    bool hasStarted = false;
};

}  // namespace engine
