/*
 * Layout components that size and place boxes when their object is laid out. Two of them arrange
 * the active children of their object, one sets its object's size from a ratio, and one leaves the
 * size alone and changes the scale.
 */
#include "engine/ui/layouts.h"

namespace engine {
namespace {

std::vector<Object*> ActiveChildren(const Object& parent) {
    std::vector<Object*> children = parent.Children();
    std::erase_if(children, [](const Object* child) { return !child->Active(); });
    return children;
}

void SetBoxSize(Object& object, Vec2 wanted) {
    // Adds the difference, because the box may also depend on the anchors and the parent.
    object.size += wanted - object.Box().Size();
}

}  // namespace

void Stack::OnLayout() {
    const int axis = direction == Direction::ACROSS ? 0 : 1;
    const std::vector<Object*> children = ActiveChildren(Owner());
    // Each child below adds one gap too many, so one is taken off first. Three children of 100
    // with spacing 10 and padding 20 give 40 - 10 + 330 = 360.
    float length = 2 * padding - (children.empty() ? 0 : spacing);
    for (Object* child : children) {
        child->anchors.min[axis] = child->anchors.max[axis] = anchor::TOP_LEFT[axis];
        length += child->size[axis] + spacing;
    }
    if (fitsLength) Owner().size[axis] += length - Owner().Box().Size()[axis];

    // Once the box has taken the length, the difference is 0 and alignment has no effect.
    float at = padding + (Owner().Box().Size()[axis] - length) * alignment;
    for (Object* child : children) {
        const Rect box = child->Box();
        // Box edges are relative to the child's pivot, so they are subtracted; y points up, so
        // going down is negative.
        child->localPosition[axis] = axis == 0 ? at - box.min.x : -at - box.max.y;
        at += child->size[axis] + spacing;
    }
}

void Grid::OnLayout() {
    const std::vector<Object*> children = ActiveChildren(Owner());
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = cell + spacing;
    // Rounds the rows up: 7 children in 3 columns make 3. Without children the result would be
    // minus the spacing, hence the floor of 0.
    SetBoxSize(Owner(), glm::max(Vec2{columns, (count + columns - 1) / columns} * pitch - spacing, 0.f));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // With 7 children in 3 columns the last row lacks 2, so its only child moves right by one
        // column.
        const int missing = centresLastRow ? std::max((row + 1) * columns - count, 0) : 0;
        const Vec2 topLeft = Vec2{i % columns + missing / 2.f, -row} * pitch;
        children[i]->Place(anchor::TOP_LEFT, topLeft + (children[i]->pivot - anchor::TOP_LEFT) * cell, cell);
    }
}

void AspectFit::OnLayout() {
    // Written this way, the test also turns away NaN.
    if (!(ratio > 0)) return;
    const Vec2 own = Owner().Box().Size();
    const Vec2 room = Owner().Parent()->Box().Size();
    float height = own.y;
    if (mode == Mode::HEIGHT_FROM_WIDTH) height = own.x / ratio;
    // A 400x300 parent and ratio 2 give height 200 inside, or 300 and so width 600 when covering.
    if (mode == Mode::INSIDE_PARENT) height = std::min(room.y, room.x / ratio);
    if (mode == Mode::COVER_PARENT) height = std::max(room.y, room.x / ratio);
    SetBoxSize(Owner(), {mode == Mode::HEIGHT_FROM_WIDTH ? own.x : height * ratio, height});
}

void ScaleToFit::OnLayout() {
    // An empty box would mean dividing by zero.
    if (Owner().Box().Empty()) return;
    const Vec2 scale = Owner().Parent()->Box().Size() / Owner().Box().Size();
    Owner().SetScale(covers ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y));
}

}  // namespace engine
