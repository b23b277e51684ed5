#pragma once

#include <deque>
#include <list>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/service.h"

namespace engine {

class Sound;
class Voice;

enum class AudioOutput {
    SPEAKERS,  ///< the sound card; without one, as `NONE`
    LOOPBACK,  ///< mixed into memory in step with the frames, for the driver and tests
    NONE,
};

/// The mixer of all clips that play, and the listener's volume.
class Audio : public Service<Audio> {
public:
    /// Tells the system's sound library, through the environment, what `wanted` needs of it. The engine calls
    /// it before any other thread starts: changing the environment is not safe while another thread reads
    /// it, and the screen starts on a thread of its own. A variable that is set already is left alone.
    static void PrepareProcess(AudioOutput wanted);
    explicit Audio(AudioOutput wanted);
    /// Whoever holds a voice must have ended before.
    ~Audio();

    /// Starts a clip with the next step. Components use an `AudioSource`.
    std::shared_ptr<Voice> Start(const AudioClip& clip);
    /// How many bytes of samples it keeps of clips that nothing plays, so that they start again at once.
    static constexpr std::size_t KEPT_BYTES = 2 << 20;
    /// Once a frame, after the scene's steps, with the time that really passed.
    void Step(float seconds);
    /// Reads the clip on another thread while the clips kept have room, so that it starts without reading
    /// when it is first played. A clip asks for it when it is made, usually as its scene is built.
    void Prepare(const AudioClip& clip);
    /// Whether the clip's samples are read and kept, and handed to the mixer.
    bool Keeps(const AudioClip& clip) const;
    /// Of the clips read ahead, how many bytes a step hands to the mixer at most, unless a single clip is
    /// larger: each is copied there at once, and the clips of a scene are often read in the same moment.
    static constexpr std::size_t HANDED_OVER_A_STEP = 256 << 10;

    /// Whether what is played can be heard.
    bool HasSpeakers() const;
    /// The names of the clips that play now, oldest first.
    std::vector<std::string> Playing() const;
    /// With `LOOPBACK`, the one channel that the last step mixed.
    std::span<const float> LastMix() const { return mix; }

    /// From 0 to 1, over everything; players of streams follow it too.
    float listenerVolume = 1;

private:
    struct Output;
    std::shared_ptr<const Sound> SoundOf(const AudioClip& clip);
    /// What the clips that nothing plays take, with those being read.
    std::size_t KeptBytes() const;
    void HandOverRead();

    std::unique_ptr<Output> output;
    /// The clips read, last used first.
    std::list<std::pair<std::string, std::shared_ptr<const Sound>>> sounds;
    /// The clips being read on another thread, or read and not yet handed over, and their files' sizes.
    std::vector<std::pair<std::string, std::size_t>> preparing;
    /// Read ahead, waiting for their turn to go to the mixer, first read first.
    std::deque<std::pair<std::string, AudioClip::Samples>> read;
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<float> mix;
};

}  // namespace engine
