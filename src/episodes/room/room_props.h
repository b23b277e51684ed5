#pragma once

#include "app/frame/basics.h"
#include "app/widgets/sound_bank.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/displayed.h"

namespace kiro::episodes {

class AktuelleSendungMenu;

/// Plays the sounds of the screen.
class AktuelleSendungSoundManager : public SoundBank<AktuelleSendungSoundManager> {
public:
    Ref<AudioSource> audioSource;
    static constexpr auto SOURCE = &AktuelleSendungSoundManager::audioSource;
    AudioClip KiroStrich{"episodes/room/kiro_strich"};
    AudioClip LeinwandHoch{"episodes/room/leinwand_hoch"};
    AudioClip LeinwandRunter{"episodes/room/leinwand_runter"};

    void PlayKiroStrich() { PlayOnce(KiroStrich); }
    void PlayLeinwandHoch() { PlayOnce(LeinwandHoch); }
    void PlayLeinwandRunter() { PlayOnce(LeinwandRunter); }
};

/// The projector's light, which flickers between two colours at a pace that keeps changing.
class AktuelleSendungProjectorLight : public Component {
public:
    Color DefaultColor, EffectColor;
    Ref<Graphic> image;

private:
    void OnFrame() override;

    float speed = 1;
    /// Counts down to the next change of pace.
    float speedTrigger = 1;
    /// Whether it has taken a colour yet.
    bool lit = false;
};

/// The dial that switches between the current episode and the last.
class AktuelleSendungRegler : public Component {
public:
    Ref<AktuelleSendungMenu> menu;
    Ref<Animator> animator;

private:
    void OnTouch() override;
};

/// The dial that swings the needle of the sound meter.
class AktuelleSendungSoundRegler : public Component {
public:
    Ref<Animator> animator, animatorUI;

private:
    void OnTouch() override;

    bool normalMode = true;
};

}  // namespace kiro::episodes
