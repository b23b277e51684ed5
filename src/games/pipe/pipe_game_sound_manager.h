#pragma once

#include "engine/audio/audio_source.h"

namespace kiro::pipe {

enum class Sound { TakePipe, PlacePipe, Win, FREUDENSPRUNG, LevelSelectIntro, Wischen };

/// A scene's player of the pipe game's sounds. It brings its own audio source.
class PipeGameSoundManager : public engine::Component {
public:
    static inline engine::Ref<PipeGameSoundManager> instance;
    static PipeGameSoundManager& Get() { return *instance; }

    engine::AudioClip TakePipe{"pipe/game/take"};
    engine::AudioClip PlacePipe{"pipe/game/place"};
    engine::AudioClip WinLevel{"pipe/game/win"};
    engine::AudioClip Freudensprung{"pipe/game/jump_for_joy"};
    engine::AudioClip LevelSelectIntro{"pipe/game/intro"};
    engine::AudioClip Wischen{"pipe/game/swipe"};

    void Play(Sound sound);

private:
    void OnAdded() override;
    void OnWake() override { instance = this; }

    engine::Ref<engine::AudioSource> player;
};

}  // namespace kiro::pipe
