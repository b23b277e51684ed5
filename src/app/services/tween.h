#pragma once

#include "app/frame/basics.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/canvas.h"

// Timed changes. Each is a routine that the caller starts on its own component, or awaits.
namespace kiro {

/// Calls `apply` with the eased fraction in every frame of `duration`: at once with 0, and last with
/// exactly 1.
Routine Tween(float duration, Ease ease, std::function<void(float)> apply);
/// The same after a wait, which lasts at least until the next frame.
Routine TweenAfter(float delay, float duration, Ease ease, std::function<void(float)> apply);

/// Unlike `Lerp`, it arrives exactly.
template <class T>
T Between(T from, T to, float t) {
    return t < 1 ? Lerp(from, to, t) : to;
}

/// Moves a source's volume evenly over `duration`, from the first frame on, and arrives exactly.
Routine FadeVolume(Ref<AudioSource> source, float from, float to, float duration);

struct SceneAnimations {
    static Routine LoadSceneDelayed(std::string sceneName, float delay);
    /// Loads the scene anew that is running after the delay.
    static Routine LoadSceneDelayed(float delay);
};

struct CanvasGroupAnimations {
    /// Changes the alpha only.
    static Routine Fade(Ref<CanvasGroup> group, float fromAlpha, float toAlpha, float duration,
                        float delay = 0);
};

struct TransformAnimations {
    /// Moves the world position. The target is at `from` during the delay.
    static Routine Move(Ref<Object> target, Vec3 from, Vec3 to, Ease ease, float duration, float delay = 0);
    /// Moves the local position, which on a canvas is the one from the anchor.
    static Routine Move(Ref<Object> target, Vec2 from, Vec2 to, Ease ease, float duration, float delay = 0);
    /// Swings to `toRotation` (Euler degrees), to its opposite, and so on, in `duration` each.
    static Routine Rotate(Ref<Object> target, Vec3 toRotation, Ease ease, float duration, float delay,
                          int iterations);
};

/// Even moves of the world position.
class UtilityAnimation : public SceneSingleton<UtilityAnimation> {
public:
    static Routine AnimateMove(Ref<Object> target, Vec2 from, Vec2 to, float duration, float delay);
    static Routine AnimateMoveAndScale(Ref<Object> target, Vec3 from, Vec3 to, Vec3 fromScale, Vec3 toScale,
                                       float duration, float delay);

private:
    void OnWake() override;
};

}  // namespace kiro
