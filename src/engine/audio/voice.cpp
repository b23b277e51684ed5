/*
 * Plays shared samples through an OpenAL source while the voice counts its own position in
 * seconds. Step first passes volume, pitch, looping and pause on to the source and then moves the
 * time, which alone decides when a voice ends by itself. Buffer and source names may be 0, for a
 * silent sound or voice, and the OpenAL calls on them are then left out.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

#include "engine/core/math.h"

namespace engine {
namespace {

// A missing source reads as stopped, so a silent voice never Sounds.
ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    if (source) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

Sound::Sound(const AudioClip::Samples& samples, bool audible) {
    length = samples.Length();
    bytes = samples.bytes.size();
    if (!audible || bytes == 0) return;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.bytes.data(), static_cast<ALsizei>(bytes), samples.rate);
}

Sound::~Sound() {
    if (buffer) alDeleteBuffers(1, &buffer);
}

Voice::Voice(AudioClip played, std::shared_ptr<const Sound> samples, bool audible)
    : clip(std::move(played)), sound(std::move(samples)), length(sound->Length()) {
    // An empty sound has ended from the start: it takes no source, and Step never wraps the time
    // by a length of 0.
    ended = length == 0;
    // When OpenAL has no source left, this one goes unheard.
    if (audible && sound->Buffer() && !ended) alGenSources(1, &source);
    if (source) alSourcei(source, AL_BUFFER, static_cast<ALint>(sound->Buffer()));
}

Voice::~Voice() {
    // Before the sound, which cannot let go of samples that a source still holds.
    if (source) alDeleteSources(1, &source);
}

void Voice::Seek(float seconds) {
    time = std::clamp(seconds, 0.f, length);
    if (source) alSourcef(source, AL_SEC_OFFSET, time);
}

void Voice::Stop() {
    ended = true;
    if (source) alSourceStop(source);
}

bool Voice::Sounds() const {
    return StateOf(source) == AL_PLAYING;
}

void Voice::Step(float seconds) {
    if (ended) return;
    const bool moving = !paused && pitch > 0;
    if (source) UpdateOutput(moving);
    if (!moving) return;
    time += seconds * pitch;
    if (loop) time = Repeat(time, length);
    ended = time >= length && !loop;
}

void Voice::UpdateOutput(bool moving) {
    alSourcef(source, AL_GAIN, Clamp01(volume));
    alSourcef(source, AL_PITCH, std::max(pitch, 0.f));
    alSourcei(source, AL_LOOPING, loop);
    const ALint state = StateOf(source);
    // A source that has run out is AL_STOPPED and is not started again, even if the time has yet
    // to reach the length.
    if (moving && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
    if (!moving && state == AL_PLAYING) alSourcePause(source);
}

}  // namespace engine
