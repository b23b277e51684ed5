#pragma once

#include "engine/core/color.h"
#include "engine/core/listed.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/view.h"

namespace engine {

/// An equirectangular picture all around a camera; its middle lies ahead (+z).
struct PanoramaSky {
    Sprite picture;
    /// 360 for a whole sphere, 180 for a dome.
    float degreesAcross = 360;
    /// Degrees about the vertical.
    float turn = 0;
};

/// Shows the world from its object, which looks along its +z.
class Camera : public Component, public Listed<Camera> {
public:
    bool perspective = false;
    /// Of a flat camera, in world units.
    float halfHeight = 5.4f;
    /// Of a perspective camera, in degrees from bottom to top.
    float fieldOfView = 50;
    /// On a screen narrower than this it shows more above and below, rather than less at the sides.
    float minAspect = 0;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Fractions of the screen or of the target.
    Rect viewport{{0, 0}, {1, 1}};
    /// Unset, what earlier cameras drew shows through.
    std::optional<Color> background = BLACK;
    std::optional<PanoramaSky> sky;
    /// Cameras draw in this order.
    int order = 0;
    std::uint32_t layerMask = ~0u;
    /// Set, it draws there and not to the screen.
    std::shared_ptr<Texture> target;
    /// How far beyond each edge, in halves of the view, art it shows counts as in use and keeps its texels,
    /// so that art that let them go is made again before it comes into view. A camera that moves slowly along
    /// one axis may keep less there.
    Vec2 artInUseWithin{1, 1};

    /// The active camera tagged "MainCamera", else the first that draws to the screen; empty without one.
    static Ref<Camera> Main();

    View CurrentView() const;
    Ray ScreenToRay(Vec2 pixel) const { return CurrentView().RayAt(pixel); }
    /// The point of the plane at that world z that lies under a pixel.
    Vec3 ScreenToWorld(Vec2 pixel, float z = 0) const;
    Vec2 WorldToScreen(Vec3 world) const { return CurrentView().ToPixel(world); }
    /// What a camera that looks straight ahead sees of the plane at that world z.
    Rect VisibleRect(float z = 0) const;
};

}  // namespace engine
