/*
 * Decides whether a pixel or a drag belongs to an area, trying an explicit rectangle, then a
 * radius, the owner's box and its graphic for the extent.
 */
#include "engine/input/touch_area.h"

namespace engine {

Rect TouchArea::Extent() const {
    if (rect) return *rect;
    if (radius > 0) return {Vec2{-radius}, Vec2{radius}};
    const Rect box = Owner().Box();
    const auto* graphic = box.Empty() ? Owner().Find<Graphic>() : nullptr;
    return graphic ? graphic->Extent() : box;
}

bool TouchArea::Contains(const View& view, const Mat4& matrix, Vec2 pixel) const {
    const Ray ray = view.RayAt(pixel);
    const Vec3 toOrigin = Vec3{matrix[3]} - ray.origin;
    if (view.perspective && glm::dot(toOrigin, ray.direction) < 0) return false;
    // With a direction of length one, the cross product's length is the distance from the centre
    // to the ray, compared with the radius scaled by the matrix's x axis.
    if (radius > 0) return glm::length(glm::cross(toOrigin, ray.direction)) < radius * glm::length(matrix[0]);
    const Rect extent = Extent();
    return !extent.Empty() && extent.Contains(view.OnPlane(matrix, pixel));
}

bool TouchArea::TakesDrag(Vec2 direction) const {
    if (dragBegan.Empty() && dragged.Empty() && dragEnded.Empty()) return false;
    // A direction of (3, -5) is not horizontal, so HORIZONTAL refuses it; a tie counts the same
    // way.
    return drags == Drags::ANY ||
           (drags == Drags::HORIZONTAL) == (std::abs(direction.x) > std::abs(direction.y));
}

}  // namespace engine
