#pragma once

#include "app/frame/basics.h"
#include "app/widgets/sound_bank.h"

namespace kiro {

/// The scene's player of interface sounds. In a scene without one, nothing sounds.
class MenuSoundManager : public SoundBank<MenuSoundManager> {
public:
    Ref<AudioSource> player;
    static constexpr auto SOURCE = &MenuSoundManager::player;
    AudioClip ButtonPressed{"app/ui/button"};
    AudioClip SoftButtonPressed{"app/ui/soft_button"};
    AudioClip Knattern{"app/ui/knattern"};
    AudioClip Whoosh{"app/ui/whoosh"};
    /// A press that cannot work.
    AudioClip Wrong{"app/ui/wrong"};

    static void PlayButtonPressed() { PlayOnceOnCurrent(&MenuSoundManager::ButtonPressed); }
    static void PlaySoftButtonPressed() { PlayOnceOnCurrent(&MenuSoundManager::SoftButtonPressed); }
    static void PlayKnattern() { PlayOnceOnCurrent(&MenuSoundManager::Knattern); }
    static void PlayWhoosh() { PlayOnceOnCurrent(&MenuSoundManager::Whoosh); }
    static void PlayWrong() { PlayOnceOnCurrent(&MenuSoundManager::Wrong); }
};

}  // namespace kiro
