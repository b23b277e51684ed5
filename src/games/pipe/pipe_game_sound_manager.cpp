#include "games/pipe/pipe_game_sound_manager.h"

#include "engine/scene/object.h"

namespace kiro::pipe {

void PipeGameSoundManager::OnAdded() {
    player = Owner().GetOrAdd<engine::AudioSource>();
}

void PipeGameSoundManager::Play(Sound sound) {
    switch (sound) {
        case Sound::TakePipe: return player->PlayOnce(TakePipe);
        case Sound::PlacePipe: return player->PlayOnce(PlacePipe);
        case Sound::Win: return player->PlayOnce(WinLevel);
        case Sound::FREUDENSPRUNG: return player->PlayOnce(Freudensprung);
        case Sound::LevelSelectIntro: return player->PlayOnce(LevelSelectIntro);
        case Sound::Wischen: return player->PlayOnce(Wischen);
    }
}

}  // namespace kiro::pipe
