#include "games/pipe/pipe_game_sound_manager.h"

#include <array>

#include "engine/scene/object.h"

namespace kiro::pipe {

void PipeGameSoundManager::OnAdded() {
    player = Owner().GetOrAdd<engine::AudioSource>();
}

void PipeGameSoundManager::Play(Sound sound) {
    // In the order of `Sound`.
    constexpr std::array CLIPS{&PipeGameSoundManager::TakePipe,         &PipeGameSoundManager::PlacePipe,
                               &PipeGameSoundManager::WinLevel,         &PipeGameSoundManager::Freudensprung,
                               &PipeGameSoundManager::LevelSelectIntro, &PipeGameSoundManager::Wischen};
    if (const auto index = static_cast<std::size_t>(sound); index < CLIPS.size())
        PlayOnce(this->*CLIPS[index]);
}

}  // namespace kiro::pipe
