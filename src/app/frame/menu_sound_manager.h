#pragma once

#include "app/frame/basics.h"
#include "engine/audio/audio_source.h"

namespace kiro {

/// The scene's player of interface sounds. In a scene without one, nothing sounds.
class MenuSoundManager : public Component {
public:
    static inline Ref<MenuSoundManager> instance;

    Ref<AudioSource> player;
    AudioClip ButtonPressed;
    AudioClip SoftButtonPressed;
    AudioClip Knattern;
    AudioClip Whoosh;
    /// A press that cannot work.
    AudioClip Wrong;

    static Ref<MenuSoundManager> Get() { return instance; }
    static void PlayButtonPressed() { Play(&MenuSoundManager::ButtonPressed); }
    static void PlaySoftButtonPressed() { Play(&MenuSoundManager::SoftButtonPressed); }
    static void PlayKnattern() { Play(&MenuSoundManager::Knattern); }
    static void PlayWhoosh() { Play(&MenuSoundManager::Whoosh); }
    static void PlayWrong() { Play(&MenuSoundManager::Wrong); }

private:
    void OnWake() override { instance = this; }

    static void Play(AudioClip MenuSoundManager::*clip) {
        if (instance) instance->player->PlayOnce(*instance.*clip);
    }
};

}  // namespace kiro
