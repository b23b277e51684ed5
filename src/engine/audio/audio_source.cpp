/*
 * Starts voices through the mixer and keeps them in `sounds`, with the one for `clip` also in
 * `main`. Setting volume, pitch, loop or pause here reaches the voices when the mixer's step calls
 * `UpdateVoices`.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"

namespace engine {

void AudioSource::OnStart() {
    hasStarted = true;
    OnEnable();
}

// Does nothing before the start; `OnStart` sets the flag first and then calls this.
void AudioSource::OnEnable() {
    if (playOnStart && hasStarted) Play();
}

bool AudioSource::CanPlay(const AudioClip& sound) const {
    return sound && Enabled() && Owner().ActiveInHierarchy();
}

void AudioSource::Play() {
    // The pause is cleared even when nothing resumes. A clip changed while paused starts anew, and
    // so does one that is already playing.
    const bool resumes = std::exchange(paused, false) && main && !main->Ended() && main->Clip() == clip;
    if (resumes) return;
    if (main) main->Stop();
    if (!CanPlay(clip)) return;
    main = Audio::Get().Start(clip);
    sounds.push_back({main});
}

void AudioSource::Play(AudioClip next) {
    clip = std::move(next);
    Play();
}

void AudioSource::PlayOnce(const AudioClip& sound, float loudness) {
    if (CanPlay(sound)) sounds.push_back({Audio::Get().Start(sound), loudness});
}

void AudioSource::Pause() {
    paused = true;
}

void AudioSource::Stop() {
    for (const Sound& sound : sounds) sound.voice->Stop();
    sounds.clear();
    main.reset();
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(sounds, [this](const Sound& sound) {
        return !sound.voice->Ended() && !(paused && sound.voice == main);
    });
}

float AudioSource::Time() const {
    return main && !main->Ended() ? main->Time() : 0;
}

void AudioSource::Seek(float seconds) {
    if (main) main->Seek(seconds);
}

// With near 2, far 10 and volume 0.8, a distance of 6 gives 0.4. Without a main camera the volume
// stays whole.
float AudioSource::VolumeAtListener() const {
    const Ref<Camera> listener = fallOff ? Camera::Main() : nullptr;
    if (!listener) return volume;
    const float distance = glm::distance(Vec2{listener->Owner().Position()}, Vec2{Owner().Position()});
    return volume * (1 - InverseLerp(fallOff->near, fallOff->far, distance));
}

void AudioSource::UpdateVoices() {
    std::erase_if(sounds, [](const Sound& sound) { return sound.voice->Ended(); });
    if (main && main->Ended()) main.reset();
    if (sounds.empty()) return;

    const float heard = VolumeAtListener();
    for (const auto& [voice, loudness] : sounds) {
        voice->volume = heard * loudness;
        voice->pitch = pitch;
        voice->loop = loop && voice == main;
        // `Pause` holds just the main voice, while a source that is not stepping holds them all.
        voice->paused = !IsStepping() || (paused && voice == main);
    }
}

}  // namespace engine
