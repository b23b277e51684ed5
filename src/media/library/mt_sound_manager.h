/*
 * Gives each of the three effect clips a method that hands it to `PlayOnce` of the sound bank; the
 * wall, its pager and the filter panel call them.
 */
#pragma once

#include "app/frame/basics.h"
#include "app/widgets/sound_bank.h"

namespace kiro::media {

/// A library's player of effect sounds.
class MTSoundManager : public SoundBank<MTSoundManager> {
public:
    Ref<AudioSource> effectSound;
    static constexpr auto SOURCE = &MTSoundManager::effectSound;
    AudioClip runterfallen{"media/library/runterfallen"};
    AudioClip wischen{"media/library/wischen"};
    AudioClip bing{"media/library/bing"};

    void PlayRunterfallenSound() { PlayOnce(runterfallen); }
    void PlayWischenSound() { PlayOnce(wischen); }
    void PlayBing() { PlayOnce(bing); }
};

}  // namespace kiro::media
