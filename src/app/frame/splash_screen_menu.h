#pragma once

#include "app/frame/basics.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

namespace kiro {

/// Plays the intro music, and outlives the splash to fade it out over the world.
class IntroMusicManager : public Component {
public:
    Ref<AudioSource> audioSource;

    void Play() { audioSource->Play(); }
    void FadeOut() { StartRoutine(AnimateFade(1, 0, 3)); }

private:
    void OnWake() override { Stage::Get().KeepAcrossScenes(Owner()); }
    Routine AnimateFade(float fromVol, float toVol, float duration);
};

/// Shows the title, reports the app's start, and cross-fades into the world.
class SplashScreenMenu : public Component {
public:
    Ref<Animator> panelAnimator;
    Ref<IntroMusicManager> introMusicManager;
    Ref<Object> LoadingIcon;
    Ref<Graphic> blende;
    Ref<Graphic> title;

private:
    void OnWake() override;
    void OnStart() override;
    Routine Sequence();
    Routine LoadYourAsyncScene();
    Routine CrossFade();
};

}  // namespace kiro
