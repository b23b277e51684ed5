/*
 * Runs the splash as two routines started together. One waits half a second, then plays the music
 * and shows the title; the other loads the world in the background, cross-fades to the cover and
 * lets the world in. The music object outlasts the scene change and destroys itself when its fade
 * has ended.
 */
#include "app/frame/splash_screen_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/navigation/scene_names.h"
#include "app/services/tween.h"
#include "engine/device/device.h"

namespace kiro {

Routine IntroMusicManager::AnimateFade(float fromVol, float toVol, float duration) {
    auto fade = FadeVolume(audioSource, fromVol, toVol, duration);
    co_await fade;
    audioSource->Stop();
    Owner().Destroy();
}

void SplashScreenMenu::OnWake() {
    Device::Get().targetFrameRate = 60;
}

void SplashScreenMenu::OnStart() {
    StartRoutine(Sequence());
    StartRoutine(LoadYourAsyncScene());
}

Routine SplashScreenMenu::Sequence() {
    co_await Seconds{0.5f};
    introMusicManager->Play();
    panelAnimator->Owner().SetActive(true);
    panelAnimator->SetTrigger("Show");
}

Routine SplashScreenMenu::LoadYourAsyncScene() {
    co_await Seconds{2};
    WebtrekkManager::Get().TrackAppStart();
    const auto load = Stage::Get().LoadInBackground(scene_name::WORLD);
    // Holds the loaded world back, so that the cross-fade and the second after it can finish
    // before the scene changes.
    load->allowActivation = false;
    while (load->progress < SceneLoad::READY) co_await NextFrame{};

    auto crossFade = CrossFade();
    co_await crossFade;
    co_await Seconds{1};
    // The fade runs as a routine of the music object, which is kept across scenes, so it goes on
    // after this menu has gone.
    introMusicManager->FadeOut();
    load->allowActivation = true;
}

Routine SplashScreenMenu::CrossFade() {
    constexpr float DURATION = 3;
    // The title and the icon are done in a quarter of it.
    constexpr float HASTE = 4;
    // The start values are captured once, so each step blends from where things stood when the
    // fade began, not from the previous step's result.
    return Tween(
        DURATION, Ease::LINEAR,
        [this, cover = blende->color.a, shown = title->color.a, y = LoadingIcon->localPosition.y](float t) {
            blende->color.a = Lerp(cover, 1.f, t);
            title->color.a = Lerp(shown, 0.f, HASTE * t);
            LoadingIcon->localPosition.y = Lerp(y, 0.f, HASTE * t);
        });
}

}  // namespace kiro
