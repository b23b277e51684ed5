#pragma once

#include "engine/graphics/displayed.h"

namespace engine {

/// The top of a user interface. Below it things are measured in canvas units and drawn in the tree's order.
class Canvas : public Displayed {
public:
    enum class Space {
        /// Over all cameras. Its box is the screen, and world positions are its units from the middle.
        SCREEN,
        /// A flat thing among the others, 100 of its units to a world unit.
        WORLD,
    };

    explicit Canvas(Space where = Space::SCREEN) : space(where) {}

    /// Enlarges all that is on a screen canvas, on top of the scale that fits it to the screen.
    float scaleFactor = 1;

    bool IsOnScreen() const { return space == Space::SCREEN; }

    /// A pixel of the screen as a point of the screen canvases, and back.
    static Vec2 FromPixel(Vec2 pixel);
    static Vec2 ToPixel(Vec2 point);

    void Affect(DisplayState& state) const override;

private:
    void OnAdded() override;
    void OnFrame() override { FitScreen(); }
    void OnEnable() override { FitScreen(); }
    void FitScreen();

    Space space;
};

/// Fades everything below it, and decides whether it answers to touches.
class CanvasGroup : public Displayed {
public:
    float alpha = 1;
    bool interactable = true;
    /// Off, touches pass through to what lies behind.
    bool blocksTouches = true;

    void SetTouchable(bool touchable) { interactable = blocksTouches = touchable; }
    /// Opaque and touchable, or neither.
    void SetShown(bool shown);

    void Affect(DisplayState& state) const override;
};

/// Nothing below it shows or takes touches outside its object's box.
class ClipBox : public Displayed {
public:
    void Affect(DisplayState& state) const override;
};

/// A new screen canvas.
Object& AddCanvas(Object& parent, std::string name = "Canvas", int order = 0);
/// A new child with a box, at `position` from a point of its parent's box.
Object& AddBox(Object& parent, std::string name, Vec2 anchorPoint, Vec2 position, Vec2 size);
/// A new child whose box fills its parent's.
Object& AddFill(Object& parent, std::string name, Margins margins = {});

}  // namespace engine
