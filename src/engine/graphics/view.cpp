/*
 * Converts between world positions and a view's pixels. ToPixel and ToPixels go out through
 * `worldToClip`; RayAt goes back through its inverse, and OnPlane meets that ray with a placed
 * plane.
 */
#include "engine/graphics/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/screen.h"

namespace engine {

View View::OfScreenCanvas() {
    constexpr float DEPTH = 10000;
    const Screen& screen = Screen::Get();
    const Vec2 half = screen.CanvasSize() / 2.f;
    return {glm::ortho(-half.x, half.x, -half.y, half.y, -DEPTH, DEPTH), {{0, 0}, screen.Size()}};
}

Vec2 View::ToPixel(Vec3 world) const {
    const Vec4 clip = worldToClip * Vec4{world, 1};
    // Clip space runs from -1 to 1, so clip 0.5 becomes 0.75 of the way across `pixels`. The floor
    // on w prevents a division by zero or a flipped sign at or behind the eye.
    return pixels.At(Vec2{clip} / std::max(clip.w, 1e-4f) / 2.f + 0.5f);
}

Rect View::ToPixels(const Mat4& matrix, Rect local) const {
    Rect around{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 pixel = ToPixel(matrix * Vec4{local.At(corner), 0, 1});
        around = around.Union({pixel, pixel});
    }
    return around;
}

Ray View::RayAt(Vec2 pixel) const {
    const Mat4 clipToWorld = glm::inverse(worldToClip);
    const Vec2 clip = (pixel - pixels.min) / pixels.Size() * 2.f - 1.f;
    const Vec4 middle = clipToWorld * Vec4{clip, 0, 1};
    const Vec3 point = Vec3{middle} / middle.w;
    return perspective ? Ray{eye, glm::normalize(point - eye)} : Ray{point, facing * FORWARD};
}

Vec2 View::OnPlane(const Mat4& matrix, Vec2 pixel) const {
    // The plane's own z does not matter, and is often scaled to nothing.
    const Vec3 x{matrix[0]}, y{matrix[1]};
    const Ray ray = RayAt(pixel);
    // Solves a * x + b * y - t * direction = origin - translation; Vec2 keeps a and b and drops
    // the distance t.
    return glm::inverse(glm::mat3{x, y, -ray.direction}) * (ray.origin - Vec3{matrix[3]});
}

}  // namespace engine
