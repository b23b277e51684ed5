#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <dlfcn.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr ALCint LOOPBACK_RATE = 48000;
// Longer clips are music and loops, which start with their scenes; the short ones answer what a child does.
constexpr std::size_t LARGEST_PREPARED = 512 << 10;
// No sound goes through effects, so the voices are made without sends to them: each send costs every voice
// a set of filters.
constexpr std::array<ALCint, 3> CONTEXT{ALC_MAX_AUXILIARY_SENDS, 0, 0};
constexpr std::array<ALCint, 9> LOOPBACK_CONTEXT{ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_MONO_SOFT,
                                                 ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT,
                                                 ALC_FREQUENCY,
                                                 LOOPBACK_RATE,
                                                 ALC_MAX_AUXILIARY_SENDS,
                                                 0,
                                                 0};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a card, the system's sound library writes a dozen lines of its own.
void SilenceAlsa() {
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY);
    void* const setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

ALCdevice* OpenDevice(bool loopback) {
    if (!loopback) SilenceAlsa();
    return loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
}

}  // namespace

struct Audio::Output {
    explicit Output(bool offline) : loopback(offline), device(OpenDevice(offline)) {
        if (device) context = alcCreateContext(device, offline ? LOOPBACK_CONTEXT.data() : CONTEXT.data());
        if (context) alcMakeContextCurrent(context);
    }
    ~Output() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    bool loopback;
    ALCdevice* device;
    ALCcontext* context = nullptr;
};

void Audio::PrepareProcess(AudioOutput wanted) {
    // We report a missing sound card ourselves, and a loopback has no business with the system's sound
    // servers.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (wanted == AudioOutput::LOOPBACK) setenv("ALSOFT_DRIVERS", "null", 0);
}

Audio::Audio(AudioOutput wanted) {
    if (wanted == AudioOutput::NONE) return;
    // Where the engine prepared the process already, this changes nothing.
    PrepareProcess(wanted);
    output = std::make_unique<Output>(wanted == AudioOutput::LOOPBACK);
    if (output->context) return;
    Log("There is no sound card; the app runs without sound.");
    output.reset();
}

Audio::~Audio() = default;

std::shared_ptr<Voice> Audio::Start(const AudioClip& clip) {
    return voices.emplace_back(std::make_shared<Voice>(clip, SoundOf(clip), output != nullptr));
}

std::shared_ptr<const Sound> Audio::SoundOf(const AudioClip& clip) {
    const auto found = std::ranges::find(sounds, clip.Name(), &decltype(sounds)::value_type::first);
    if (found != sounds.end()) {
        sounds.splice(sounds.begin(), sounds, found);
    } else if (const auto waiting = std::ranges::find(read, clip.Name(), &decltype(read)::value_type::first);
               waiting != read.end()) {
        // Read ahead and not handed over yet: it goes now, ahead of the others.
        sounds.emplace_front(clip.Name(), std::make_shared<Sound>(waiting->second, output != nullptr));
        read.erase(waiting);
        std::erase_if(preparing, [&](const auto& entry) { return entry.first == clip.Name(); });
    } else {
        sounds.emplace_front(clip.Name(), std::make_shared<Sound>(clip.Read(), output != nullptr));
    }
    // The least recently used go first, once those that nothing plays take more than their share.
    std::size_t kept = 0;
    std::erase_if(sounds, [&](const auto& entry) {
        if (entry.second.use_count() > 1) return false;
        kept += entry.second->Bytes();
        return kept > KEPT_BYTES && entry.first != clip.Name();
    });
    return sounds.front().second;
}

std::size_t Audio::KeptBytes() const {
    std::size_t kept = 0;
    for (const auto& [name, bytes] : preparing) kept += bytes;
    for (const auto& [name, sound] : sounds) {
        if (sound.use_count() == 1) kept += sound->Bytes();
    }
    return kept;
}

bool Audio::Keeps(const AudioClip& clip) const {
    return std::ranges::find(sounds, clip.Name(), &decltype(sounds)::value_type::first) != sounds.end();
}

void Audio::Prepare(const AudioClip& clip) {
    const auto named = [&](const auto& entry) { return entry.first == clip.Name(); };
    if (!clip || !Background::Exists() || Keeps(clip) || std::ranges::any_of(preparing, named)) return;
    const std::size_t bytes = clip.FileSize();
    if (bytes > LARGEST_PREPARED || KeptBytes() + bytes > KEPT_BYTES) return;
    preparing.emplace_back(clip.Name(), bytes);
    // A clip that cannot be read fails where it is played, as it did before.
    const auto reading = [clip]() -> std::optional<AudioClip::Samples> {
        try {
            return clip.Read();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    Background::Get().Run(reading, [this, clip](std::optional<AudioClip::Samples> samples) {
        if (samples) {
            read.emplace_back(clip.Name(), std::move(*samples));
        } else {
            std::erase_if(preparing, [&](const auto& entry) { return entry.first == clip.Name(); });
        }
    });
}

void Audio::HandOverRead() {
    std::size_t handed = 0;
    while (!read.empty() && handed < HANDED_OVER_A_STEP) {
        auto& [name, samples] = read.front();
        if (handed > 0 && handed + samples.bytes.size() > HANDED_OVER_A_STEP) break;
        handed += samples.bytes.size();
        std::erase_if(preparing, [&](const auto& entry) { return entry.first == name; });
        // The least recently used, and the first to go where the kept clips take too much.
        if (std::ranges::find(sounds, name, &decltype(sounds)::value_type::first) == sounds.end())
            sounds.emplace_back(name, std::make_shared<Sound>(samples, output != nullptr));
        read.pop_front();
    }
}

void Audio::Step(float seconds) {
    HandOverRead();
    AudioSource::ForEach([](AudioSource& source) { source.UpdateVoices(); });
    if (output) alListenerf(AL_GAIN, Clamp01(listenerVolume));
    for (const auto& voice : voices) voice->Step(seconds);
    if (output && output->loopback) {
        mix.resize(std::lround(seconds * LOOPBACK_RATE));
        alcRenderSamplesSOFT(output->device, mix.data(), static_cast<ALCsizei>(mix.size()));
    }
    std::erase_if(voices, [](const auto& voice) { return voice->Ended() && !voice->Sounds(); });
}

bool Audio::HasSpeakers() const {
    return output && !output->loopback;
}

std::vector<std::string> Audio::Playing() const {
    std::vector<std::string> names;
    for (const auto& voice : voices) {
        if (!voice->Ended() && !voice->paused) names.push_back(voice->Clip().Name());
    }
    return names;
}

}  // namespace engine
