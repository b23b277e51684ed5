#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

/// One playing of a clip. It keeps its own time, so that it behaves the same with and without a sound card;
/// OpenAL, when there is an output, follows it. `Audio` makes and steps voices.
class Voice {
public:
    Voice(AudioClip clip, bool audible);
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
    float length = 0;
    float time = 0;
    bool ended = false;
    unsigned source = 0;
    unsigned buffer = 0;
};

}  // namespace engine
