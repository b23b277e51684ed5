/*
 * Works out where an object lies from its local values and its parents'. World values are computed
 * anew on each call by walking up the tree, so a changed field shows at once and nothing has to be
 * refreshed. The setters turn a world value back into a local one.
 */
#include "engine/scene/object.h"

namespace engine {

Vec3 Object::AnchorPoint() const {
    return parent ? Vec3{parent->Box().At(anchors.At(pivot)), 0} : Vec3{0};
}

Mat4 Object::LocalMatrix() const {
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    return {Vec4{turn[0] * localScale.x, 0}, Vec4{turn[1] * localScale.y, 0}, Vec4{turn[2] * localScale.z, 0},
            Vec4{AnchorPoint() + localPosition, 1}};
}

Mat4 Object::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Object::SetPosition(Vec3 world) {
    // LocalMatrix adds the anchor point to the local position, so it is taken off here.
    const Vec3 local = parent ? parent->ToLocal(world) : world;
    // Under a parent that is scaled to nothing, every place is the same.
    if (std::isfinite(local.x + local.y + local.z)) localPosition = local - AnchorPoint();
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(Quat world) {
    // Normalized so that rounding errors do not build up over repeated turns.
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
}

Vec3 Object::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Object& Object::SetAngle(float degrees) {
    localRotation = AngleAxis(degrees, FORWARD);
    return *this;
}

Object& Object::SetScale(float factor) {
    localScale = Vec3{factor};
    return *this;
}

Object& Object::SetOrder(int drawingOrder) {
    order = drawingOrder;
    return *this;
}

// The pivot lies at zero: a width of 100 with a pivot of 0.25 reaches from -25 to 75.
Rect Object::Box() const {
    const bool stretches = parent && anchors.min != anchors.max;
    const Vec2 extent = stretches ? size + parent->Box().Size() * anchors.Size() : size;
    return {-pivot * extent, (1.f - pivot) * extent};
}

Object& Object::Place(Vec2 anchorPoint, Vec2 position, Vec2 boxSize) {
    anchors = {anchorPoint, anchorPoint};
    localPosition = {position, localPosition.z};
    size = boxSize;
    return *this;
}

Object& Object::Stretch(Rect span, Margins margins) {
    // With margins of 10 left and 30 right, the width is -40, which Box adds to the span: 200
    // becomes 160. At a pivot of 0.5 the position is 10 - 20 = -10.
    const Rect inset{{margins.left, margins.bottom}, {-margins.right, -margins.top}};
    anchors = span;
    size = inset.Size();
    localPosition = {inset.At(pivot), localPosition.z};
    return *this;
}

}  // namespace engine
