#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr ALCint LOOPBACK_RATE = 48000;
constexpr std::array<ALCint, 7> LOOPBACK_FORMAT{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_MONO_SOFT,
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT,
                                                ALC_FREQUENCY,
                                                LOOPBACK_RATE,
                                                0};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a card, the system's sound library writes a dozen lines of its own.
void SilenceAlsa() {
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY);
    void* const setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

ALCdevice* OpenDevice(bool loopback) {
    // We report a missing sound card ourselves, and a loopback has no business with the system's sound
    // servers.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (loopback) setenv("ALSOFT_DRIVERS", "null", 0);
    if (!loopback) SilenceAlsa();
    return loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
}

}  // namespace

struct Audio::Output {
    explicit Output(bool offline) : loopback(offline), device(OpenDevice(offline)) {
        if (device) context = alcCreateContext(device, offline ? LOOPBACK_FORMAT.data() : nullptr);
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

Audio::Audio(AudioOutput wanted) {
    if (wanted == AudioOutput::NONE) return;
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
    } else {
        sounds.emplace_front(clip.Name(), std::make_shared<Sound>(clip, output != nullptr));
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

void Audio::Step(float seconds) {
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
