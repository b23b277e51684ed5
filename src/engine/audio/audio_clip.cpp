/*
 * Finds a sound's WAV file by its name and loads it through SDL. The constructor throws if the
 * file does not exist, then lets the mixer read ahead if there is one; `Read` keeps nothing
 * between calls.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"

namespace engine {
namespace {

std::filesystem::path FileOf(const std::string& name) {
    return AssetPath("sounds/" + name + ".wav");
}

}  // namespace

AudioClip::AudioClip(std::string clipName) : name(std::move(clipName)) {
    if (!std::filesystem::exists(FileOf(name))) {
        throw std::runtime_error(fmt::format("there is no sound \"{}\"", name));
    }
    if (Audio::Exists()) Audio::Get().Prepare(*this);
}

std::size_t AudioClip::FileSize() const {
    return *this ? std::filesystem::file_size(FileOf(name)) : 0;
}

// Loads the whole file at each call, so it is costly to ask every frame.
float AudioClip::Length() const {
    return Read().Length();
}

AudioClip::Samples AudioClip::Read() const {
    if (!*this) return {};
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(FileOf(name).c_str(), &format, &bytes, &size)) {
        throw std::runtime_error(fmt::format("the sound \"{}\" cannot be read: {}", name, SDL_GetError()));
    }
    // Frees SDL's buffer after the copy below, even if that copy throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    return {std::string(reinterpret_cast<const char*>(bytes), size), format.freq};
}

}  // namespace engine
