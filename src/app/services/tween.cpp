/*
 * Changes values over several frames: a routine hands the eased fraction to a callback, which
 * writes a position, volume, alpha or scale. Tween is the core, TweenAfter puts a wait before it,
 * and TweenFromStart also applies the start before that wait. The callbacks capture by value,
 * because a routine runs on after the call that made it.
 */
#include "app/services/tween.h"

#include "engine/device/device.h"

namespace kiro {
namespace {

// Applies 0 before the wait, so that the target stands at its start during the delay; TweenAfter
// alone leaves it untouched until then.
Routine TweenFromStart(float delay, float duration, Ease ease, std::function<void(float)> apply) {
    apply(0);
    auto tween = TweenAfter(delay, duration, ease, apply);
    co_await tween;
}

}  // namespace

Routine Tween(float duration, Ease ease, std::function<void(float)> apply) {
    for (float t : Progress{duration, ease}) {
        apply(t);
        co_await NextFrame{};
    }
    // No frame need fall on the very end, and Between returns its goal exactly only from 1 upward.
    apply(1);
}

Routine TweenAfter(float delay, float duration, Ease ease, std::function<void(float)> apply) {
    co_await Seconds{delay};
    auto tween = Tween(duration, ease, apply);
    co_await tween;
}

Routine FadeVolume(Ref<AudioSource> source, float from, float to, float duration) {
    return Tween(duration, Ease::LINEAR, [=](float t) { source->volume = Between(from, to, t); });
}

// Takes the name by value, since it is needed after the wait, when the caller's string may be
// gone.
Routine SceneAnimations::LoadSceneDelayed(std::string sceneName, float delay) {
    co_await Seconds{delay};
    Stage::Get().Load(sceneName);
}

Routine SceneAnimations::LoadSceneDelayed(float delay) {
    co_await Seconds{delay};
    Stage::Get().Reload();
}

Routine CanvasGroupAnimations::Fade(Ref<CanvasGroup> group, float fromAlpha, float toAlpha, float duration,
                                    float delay) {
    return TweenAfter(delay, duration, Ease::LINEAR,
                      [=](float t) { group->alpha = Between(fromAlpha, toAlpha, t); });
}

Routine TransformAnimations::Move(Ref<Object> target, Vec3 from, Vec3 to, Ease ease, float duration,
                                  float delay) {
    return TweenFromStart(delay, duration, ease, [=](float t) { target->SetPosition(Between(from, to, t)); });
}

Routine TransformAnimations::Move(Ref<Object> target, Vec2 from, Vec2 to, Ease ease, float duration,
                                  float delay) {
    return TweenFromStart(delay, duration, ease, [=](float t) {
        // The z is read anew each time, so a change to it during the move is kept.
        target->localPosition = {Between(from, to, t), target->localPosition.z};
    });
}

Routine TransformAnimations::Rotate(Ref<Object> target, Vec3 toRotation, Ease ease, float duration,
                                    float delay, int iterations) {
    co_await Seconds{delay};
    for (int i = 0; i < iterations; ++i) {
        // Read for each swing, so that it starts where the last one ended. With 3 iterations and a
        // turn of 10 degrees the goals are 10, -10 and 10, and the target stays at the last.
        const Quat from = target->localRotation;
        const Quat to = Euler(i % 2 == 0 ? toRotation : -toRotation);
        const auto turn = [=](float t) { target->localRotation = Between(from, to, t); };
        auto swing = Tween(duration, ease, turn);
        co_await swing;
    }
}

void UtilityAnimation::OnWake() {
    SceneSingleton::OnWake();
    Device::Get().targetFrameRate = 60;
}

Routine UtilityAnimation::AnimateMove(Ref<Object> target, Vec2 from, Vec2 to, float duration, float delay) {
    return TweenAfter(delay, duration, Ease::LINEAR, [=](float t) {
        target->SetPosition({Between(from, to, t), 0});
    });
}

Routine UtilityAnimation::AnimateMoveAndScale(Ref<Object> target, Vec3 from, Vec3 to, Vec3 fromScale,
                                              Vec3 toScale, float duration, float delay) {
    return TweenAfter(delay, duration, Ease::LINEAR, [=](float t) {
        target->SetPosition(Between(from, to, t));
        target->localScale = Between(fromScale, toScale, t);
    });
}

}  // namespace kiro
