#pragma once

#include "app/widgets/sound_bank.h"

namespace kiro::pipe {

enum class Sound { TakePipe, PlacePipe, Win, FREUDENSPRUNG, LevelSelectIntro, Wischen };

/// A scene's player of the pipe game's sounds. It brings its own audio source.
class PipeGameSoundManager : public SoundBank<PipeGameSoundManager> {
public:
    engine::AudioClip TakePipe{"pipe/game/take"};
    engine::AudioClip PlacePipe{"pipe/game/place"};
    engine::AudioClip WinLevel{"pipe/game/win"};
    engine::AudioClip Freudensprung{"pipe/game/jump_for_joy"};
    engine::AudioClip LevelSelectIntro{"pipe/game/intro"};
    engine::AudioClip Wischen{"pipe/game/swipe"};

    void Play(Sound sound);

private:
    friend SoundBank;

    /// Null for a value that names no sound.
    const engine::AudioClip* ClipOf(Sound sound) const;

    engine::Ref<engine::AudioSource> player;
    static constexpr auto SOURCE = &PipeGameSoundManager::player;
};

}  // namespace kiro::pipe
