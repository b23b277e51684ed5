#pragma once

#include "engine/graphics/displayed.h"
#include "engine/graphics/view.h"

namespace engine {

/// A finger on a touch area, in pixels from the bottom left.
struct Pointer {
    int finger = 0;
    Vec2 position;
    Vec2 start;
    /// Since the last frame.
    Vec2 delta;
    /// Through which the area was touched.
    View view;
    /// The object whose area has taken the drag.
    Ref<Object> dragged;

    /// The point under the finger in an object's own space.
    Vec2 In(const Object& object) const { return view.OnPlane(object.WorldMatrix(), position); }
    /// The same point in the world (on a screen canvas: in its units).
    Vec3 WorldOn(const Object& object) const { return object.ToWorld({In(object), 0}); }
};

/// Takes the touches that land on it, on a canvas or in the world; of several, the one drawn last does. A
/// press also goes to `OnTouch` of its object's components.
class TouchArea : public Displayed {
public:
    enum class Drags { ANY, HORIZONTAL, VERTICAL };

    /// The object's box or, where it has none, what it draws.
    TouchArea() = default;
    explicit TouchArea(Rect local) : rect(local) {}
    /// A circle, or in depth a ball, around the object.
    explicit TouchArea(float ballRadius) : radius(ballRadius) {}

    std::optional<Rect> rect;
    float radius = 0;
    /// Off, it still keeps touches from what lies below it.
    bool interactable = true;
    /// Which drags it takes, if it has a drag handler. Others go to the nearest area above it that takes
    /// them.
    Drags drags = Drags::ANY;

    Event<const Pointer&> pressed;
    /// The press is over: lifted, or turned into a drag.
    Event<const Pointer&> released;
    /// Lifted on the area where it was pressed.
    Event<> clicked;
    Event<const Pointer&> dragBegan;
    Event<const Pointer&> dragged;
    /// Another area's drag has ended on this one or below it; that area's `dragEnded` follows.
    Event<const Pointer&> dropped;
    Event<const Pointer&> dragEnded;

    /// In its object's space.
    Rect Extent() const;
    bool Contains(const View& view, const Mat4& matrix, Vec2 pixel) const;
    virtual bool TakesDrag(Vec2 direction) const;
    /// Whether it is there to be touched.
    virtual bool IsTarget() const { return true; }
};

/// Only keeps touches from what lies below it.
class Blocker : public TouchArea {
public:
    using TouchArea::TouchArea;
    bool IsTarget() const override { return false; }
};

}  // namespace engine
