#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// A clip's samples, read once and handed to the output, for every voice of the clip to share.
class Sound {
public:
    /// Without `audible` only its length is kept.
    Sound(const AudioClip::Samples& samples, bool audible);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    /// In seconds.
    float Length() const { return length; }
    std::size_t Bytes() const { return bytes; }
    /// The output's name for the samples; 0 where it has none.
    unsigned Buffer() const { return buffer; }

private:
    float length = 0;
    std::size_t bytes = 0;
    unsigned buffer = 0;
};

/// One playing of a clip. It keeps its own time, so that it behaves the same with and without a sound card;
/// OpenAL, when there is an output, follows it. `Audio` makes and steps voices.
class Voice {
public:
    Voice(AudioClip clip, std::shared_ptr<const Sound> sound, bool audible);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    const AudioClip& Clip() const { return clip; }
    float Time() const { return time; }
    void Seek(float seconds);
    void Stop();
    bool Ended() const { return ended; }
    /// Whether the output still plays it, which may be a moment longer than until `Ended`.
    bool Sounds() const;

    /// Hands the fields below to the output, and advances the time.
    void Step(float seconds);

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

private:
    void UpdateOutput(bool moving);

    AudioClip clip;
    std::shared_ptr<const Sound> sound;
    float length = 0;
    float time = 0;
    bool ended = false;
    unsigned source = 0;
};

}  // namespace engine
