/*
 * Plays a run's sounds over three sources, so that loops and effects can sound together. The
 * boat's source holds one fixed clip, while the rider's is shared by water and grind, each
 * replacing the other. OnStart() makes both loop sources, so it has to run before a call that
 * starts or stops a loop.
 */
#pragma once

#include "app/widgets/sound_bank.h"

namespace kiro::small {

/// The sounds of a run: the boat's loop, the rider's loop and what sounds once.
class WakeboardGameSoundManager : public SoundBank<WakeboardGameSoundManager> {
public:
    void PlayEleSound() { eleSound->Play(); }
    void StopEleSound() { eleSound->Stop(); }

    void PlayKiroOnWater() { LoopForKiro(kiroWasser); }
    void PlayKiroGrind() { LoopForKiro(kiroGrind); }
    void StopKiroSound() { kiroSound->Stop(); }

    void PlayKiroJump() { PlayOnce(kiroSprung); }
    void PlayPlatschSound() { PlayOnce(platschSound); }
    void PlayBojeSound() { PlayOnce(bojeSound); }
    void PlayGewonnenSound() { PlayOnce(gewonnenSound); }
    void PlaySeilReisstSound() { PlayOnce(seilReisstSound); }

private:
    // Lets the base class reach private members such as SOURCE.
    friend SoundBank;

    void OnStart() override;

    void LoopForKiro(const engine::AudioClip& clip);

    engine::Ref<engine::AudioSource> eleSound;
    engine::Ref<engine::AudioSource> kiroSound;
    engine::Ref<engine::AudioSource> effectSound;
    /// What sounds once; the two loops have sources of their own.
    static constexpr auto SOURCE = &WakeboardGameSoundManager::effectSound;

    engine::AudioClip eleLoop{"small/wakeboard/engine"};
    engine::AudioClip kiroWasser{"small/wakeboard/on_water"};
    engine::AudioClip kiroSprung{"small/wakeboard/jump"};
    engine::AudioClip kiroGrind{"small/wakeboard/grind"};
    engine::AudioClip platschSound{"small/wakeboard/splash"};
    engine::AudioClip bojeSound{"small/wakeboard/buoy"};
    engine::AudioClip gewonnenSound{"small/wakeboard/won"};
    engine::AudioClip seilReisstSound{"small/wakeboard/rope_snaps"};
};

}  // namespace kiro::small
