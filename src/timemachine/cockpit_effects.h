#pragma once

#include <vector>

#include "app/widgets/sound_bank.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

// The small things that bring the cockpit to life.
namespace kiro::timemachine {

/// Lights ever new lamps and instruments while it plays, and keeps the last pattern when it stops.
class ZQ_CockpitLampen : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Lampen;
    std::vector<engine::Ref<engine::Object>> Instrumente;

    void Play() { playing = true; }
    void Stop() { playing = false; }

private:
    void OnStart() override;
    void OnFrame() override;

    float timer = 0;
    /// How many the next change lights, at most.
    int lampCount = 0;
    int instrumentCount = 0;
    bool playing = false;
};

/// Shakes the camera about its parent's origin.
class ZQ_Screenshake : public engine::Component {
public:
    engine::Ref<engine::Object> cam;
    /// It shakes while this is set, or until `shake` has counted down.
    bool shakeOn = false;
    float shake = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

private:
    void OnFrame() override;
};

/// The sounds of the lever, the travel and the arrival; each cuts off the one before.
class ZQ_SoundEffects : public SoundBank<ZQ_SoundEffects> {
public:
    engine::AudioClip HebelEffect{"timemachine/cockpit/lever"};
    engine::AudioClip ReiseEffect{"timemachine/cockpit/travel"};
    engine::AudioClip AnkommenEffect{"timemachine/cockpit/arrival"};
    engine::Ref<engine::AudioSource> audioSource;
    static constexpr auto SOURCE = &ZQ_SoundEffects::audioSource;

    void PlayHebelEffect() { Play(HebelEffect); }
    void PlayReiseEffect() { Play(ReiseEffect); }
    void PlayAngekommenEffect() { Play(AnkommenEffect); }
    void StopEffect() { audioSource->Stop(); }

private:
    /// One effect at a time: the next cuts the last off.
    void Play(const engine::AudioClip& effect) {
        StopEffect();
        PlayOnce(effect);
    }
};

/// A cloud that is somewhere else after every travel.
class ZQ_WolkeController : public engine::Component {
public:
    float minX = 0;
    float maxX = 0;
    /// It starts on a multiple of this.
    float stepSize = 4;

    void NewRandomPos();

private:
    void OnStart() override;
};

/// Now and then makes one of the pilots look around.
class ZQ_PilotenController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> Piloten;

private:
    void OnStart() override;
    void OnFrame() override;

    float timer = 0;
};

}  // namespace kiro::timemachine
