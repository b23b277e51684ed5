#pragma once

#include "engine/core/math.h"

namespace engine {

/// How the world maps to a rectangle of pixels. Pixels count from the bottom left.
struct View {
    /// What the screen canvases are seen through: their units, with the origin in the middle of the screen.
    static View OfScreenCanvas();

    Mat4 worldToClip{1};
    Rect pixels;
    Vec3 eye;
    Quat facing;
    bool perspective = false;
    /// Beyond each edge, in halves of the view, art counts as in use.
    Vec2 artInUseWithin{1, 1};

    Vec2 ToPixel(Vec3 world) const;
    /// The pixels around a rectangle of the plane that `matrix` places.
    Rect ToPixels(const Mat4& matrix, Rect local) const;
    Ray RayAt(Vec2 pixel) const;
    /// Where the ray through a pixel meets the plane z = 0 of `matrix`, in that plane's own space.
    Vec2 OnPlane(const Mat4& matrix, Vec2 pixel) const;
    float DepthOf(Vec3 world) const { return glm::dot(world - eye, facing * FORWARD); }
};

}  // namespace engine
