/*
 * Sets up canvases and changes the display state for what lies below them. CanvasGroup and ClipBox
 * combine with the state they are given, so the opacities of nested groups multiply and nested
 * boxes intersect.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"

namespace engine {

Vec2 Canvas::FromPixel(Vec2 pixel) {
    const Screen& screen = Screen::Get();
    // On a screen of 1920 by 1080 with a scale of 2, pixel (1160, 640) becomes (100, 50).
    return (pixel - Vec2{screen.Size()} / 2.f) / screen.CanvasScale();
}

Vec2 Canvas::ToPixel(Vec2 point) {
    const Screen& screen = Screen::Get();
    return point * screen.CanvasScale() + Vec2{screen.Size()} / 2.f;
}

void Canvas::OnAdded() {
    if (space == Space::WORLD) Owner().SetScale(1 / ART_PER_WORLD_UNIT);
    FitScreen();
}

void Canvas::FitScreen() {
    if (space != Space::SCREEN) return;
    // The box shrinks as the scale grows, so that together they still cover the screen.
    Owner().SetScale(scaleFactor).size = Screen::Get().CanvasSize() / scaleFactor;
}

void Canvas::Affect(DisplayState& state) const {
    if (space == Space::SCREEN) state.onScreen = true;
    state.sortPoint = state.matrix[3];
}

void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    SetTouchable(shown);
}

void CanvasGroup::Affect(DisplayState& state) const {
    state.alpha *= alpha;
    // A group can switch these off but not back on.
    state.interactable &= interactable;
    state.blocksTouches &= blocksTouches;
}

void ClipBox::Affect(DisplayState& state) const {
    const Rect box = Owner().Box();
    const Vec2 a = state.matrix * Vec4{box.min, 0, 1};
    const Vec2 b = state.matrix * Vec4{box.max, 0, 1};
    // A negative scale swaps the corners, so they are sorted again.
    const Rect own{glm::min(a, b), glm::max(a, b)};
    // Without a clip so far, the box is intersected with itself.
    state.clip = own.Intersection(state.clip.value_or(own));
}

Object& AddCanvas(Object& parent, std::string name, int order) {
    return parent.AddChild(std::move(name)).SetOrder(order).Add<Canvas>().Owner();
}

Object& AddBox(Object& parent, std::string name, Vec2 anchorPoint, Vec2 position, Vec2 size) {
    return parent.AddChild(std::move(name)).Place(anchorPoint, position, size);
}

Object& AddFill(Object& parent, std::string name, Margins margins) {
    return parent.AddChild(std::move(name)).Fill(margins);
}

}  // namespace engine
