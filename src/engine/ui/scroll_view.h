#pragma once

#include "engine/input/touch_area.h"

namespace engine {

/// Shows a part of `content`, a child with a box, in its own box. It takes drags over from the buttons in it,
/// glides on after a flick and springs back at the ends.
class ScrollView : public TouchArea {
public:
    Ref<Object> content;
    /// Along an axis that is off, it leaves the content wherever others put it.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Canvas units a second.
    Vec2 velocity;

    /// From 0 at the content's left or bottom end to 1 at its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float normalized) { SetPosition(0, normalized); }
    void SetVerticalPosition(float normalized) { SetPosition(1, normalized); }
    bool IsDragging() const { return dragging; }

    bool TakesDrag(Vec2 direction) const override;

private:
    void OnAdded() override;
    void OnLateFrame() override;
    void SetPosition(int axis, float normalized);
    void Follow(const Pointer& pointer);
    /// The local positions between which the content covers the box; if it is smaller, it keeps to the top
    /// left.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }

    bool dragging = false;
    Vec2 grip;
    Vec2 lastPosition;
};

}  // namespace engine
