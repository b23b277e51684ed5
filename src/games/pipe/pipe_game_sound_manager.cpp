/*
 * Looks up the clip that belongs to a sound and plays it once, or stays silent if there is none.
 */
#include "games/pipe/pipe_game_sound_manager.h"

#include "engine/scene/object.h"

namespace kiro::pipe {

void PipeGameSoundManager::Play(Sound sound) {
    if (const engine::AudioClip* clip = ClipOf(sound)) PlayOnce(*clip);
}

const engine::AudioClip* PipeGameSoundManager::ClipOf(Sound sound) const {
    // A sound without its case here does not compile.
    switch (sound) {
        case Sound::TakePipe: return &TakePipe;
        case Sound::PlacePipe: return &PlacePipe;
        case Sound::Win: return &WinLevel;
        case Sound::FREUDENSPRUNG: return &Freudensprung;
        case Sound::LevelSelectIntro: return &LevelSelectIntro;
        case Sound::Wischen: return &Wischen;
    }
    // Only a value outside the enum's names, such as one from a cast, gets here.
    return nullptr;
}

}  // namespace kiro::pipe
