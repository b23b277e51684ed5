#pragma once

#include "engine/input/touch_area.h"
#include "engine/ui/canvas.h"

namespace kiro::media {

class Playhead;

/// What the audio player and the 360 player share: a progress bar with its playhead, and a layer that fades
/// when the screen is left alone.
class PlayerControls : public engine::Component {
public:
    /// The bar's fill.
    engine::Ref<engine::Object> Progress;
    engine::Ref<Playhead> ProgressMarker;
    engine::Vec3 ProgressStartScale{0, 1, 1};
    engine::Vec3 ProgressEndScale{1, 1, 1};

    void MovePlayhead(double playedFraction);
    /// Seeks to a fraction of the length.
    virtual void CalculateMovedHead(float percentage) = 0;

protected:
    /// Once a frame: whether no finger has been on the screen for that many seconds.
    bool HasBeenLeftAlone(float seconds);
    /// Fades the layer, which then takes touches if it is opaque. It replaces a fade that runs.
    void StartDelayedFade(engine::CanvasGroup& layer, float toAlpha);
    bool IsFading() const { return fade.Running(); }

private:
    static engine::Routine DelayedFade(engine::Ref<engine::CanvasGroup> layer, float toAlpha);

    engine::RoutineHandle fade;
    float fadeOutTimer = 0;
};

/// The knob on a progress bar. It follows the playback, except while a finger holds it and seeks with it.
class Playhead : public engine::Component {
public:
    engine::Vec3 ProgressMarkerStartPos{-800, 48, 0};
    engine::Vec3 ProgressMarkerEndPos{800, 48, 0};
    engine::Ref<PlayerControls> player;

    void MovePlayhead(double playedFraction);

protected:
    /// A finger can drag it no nearer to the end than this.
    explicit Playhead(float distanceFromEnd) : endGap(distanceFromEnd) {}

    virtual bool Answers() const { return true; }
    virtual void Hold(bool held) { autoUpdate = !held; }

private:
    void OnAdded() override;

    void OnPress(const engine::Pointer& pointer);
    void OnDrag(const engine::Pointer& pointer);
    void OnRelease(const engine::Pointer& pointer);

    float endGap;
    engine::Vec3 dragStart;
    engine::Vec2 touchStart;
    bool autoUpdate = true;
};

}  // namespace kiro::media
