#pragma once

#include "engine/input/touch_area.h"

namespace engine {

/// A touch area that dips while it is pressed. It fires `clicked` when the finger lifts on it.
class Button : public TouchArea {
public:
    using TouchArea::TouchArea;

    /// The factor to which it shrinks under a finger.
    float dip = 0.92f;
    /// Its opacity while it is not interactable.
    float restingAlpha = 0.3f;

    /// Makes it the one button that stands out for a gamepad.
    void Select() { selected = this; }
    bool IsSelected() const { return selected.Get() == this; }
    /// Clicks it without a touch.
    void Submit();

    void Affect(DisplayState& state) const override;

private:
    void OnAdded() override;
    void OnLateFrame() override;
    void OnDisable() override { scale = 1; }

    static inline Ref<Button> selected;
    int fingers = 0;
    float scale = 1;
};

}  // namespace engine
