#pragma once

#include "engine/audio/audio_source.h"

namespace kiro::small {

/// The sounds of a run: the boat's loop, the rider's loop and what sounds once.
class WakeboardGameSoundManager : public engine::Component {
public:
    static WakeboardGameSoundManager& Get() { return *instance; }

    void PlayEleSound() { eleSound->Play(); }
    void StopEleSound() { eleSound->Stop(); }

    void PlayKiroOnWater() { LoopForKiro(kiroWasser); }
    void PlayKiroGrind() { LoopForKiro(kiroGrind); }
    void StopKiroSound() { kiroSound->Stop(); }

    void PlayKiroJump() { effectSound->PlayOnce(kiroSprung); }
    void PlayPlatschSound() { effectSound->PlayOnce(platschSound); }
    void PlayBojeSound() { effectSound->PlayOnce(bojeSound); }
    void PlayGewonnenSound() { effectSound->PlayOnce(gewonnenSound); }
    void PlaySeilReisstSound() { effectSound->PlayOnce(seilReisstSound); }

private:
    void OnWake() override { instance = this; }
    void OnStart() override;

    void LoopForKiro(const engine::AudioClip& clip);

    static inline engine::Ref<WakeboardGameSoundManager> instance;

    engine::Ref<engine::AudioSource> eleSound;
    engine::Ref<engine::AudioSource> kiroSound;
    engine::Ref<engine::AudioSource> effectSound;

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
