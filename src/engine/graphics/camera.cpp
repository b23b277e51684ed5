/*
 * Picks the main camera and turns a camera's settings into a `View`, through which pixels and
 * world points are converted. The view is worked out anew at each call, so changed settings count
 * at once.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"

namespace engine {

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    ForEach([&](Camera& camera) {
        if (!camera.Enabled() || !camera.Owner().ActiveInHierarchy() || camera.target) return;
        // The first candidate is kept until a tagged one replaces it; of several tagged, the last
        // visited wins.
        if (!main || camera.Owner().tag == "MainCamera") main = &camera;
    });
    return main;
}

View Camera::CurrentView() const {
    const Vec2 surface = target ? target->Size() : Screen::Get().Size();
    View view{.pixels = {glm::round(viewport.min * surface), glm::round(viewport.max * surface)},
              .eye = Owner().Position(),
              .facing = Owner().Rotation(),
              .perspective = perspective,
              .artInUseWithin = artInUseWithin};

    // At least one pixel each way, so that an empty viewport does not divide by zero.
    const Vec2 pixels = glm::max(view.pixels.Size(), 1.f);
    const float aspect = pixels.x / pixels.y;
    const float opening = perspective ? std::tan(glm::radians(fieldOfView) / 2) * nearPlane : halfHeight;
    // With `halfHeight` 5.4, `minAspect` 1.5 and an aspect of 0.75, both halves double to 8.1 by
    // 10.8: as wide as at 1.5, and taller.
    const Vec2 half = Vec2{aspect, 1} * opening * std::max(1.f, minAspect / aspect);
    const Mat4 projection = perspective ? glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                        : glm::ortho(-half.x, half.x, -half.y, half.y, -farPlane, farPlane);
    // Applied from right to left: move the eye to the origin, undo its rotation, then project.
    view.worldToClip = glm::translate(projection * glm::mat4_cast(glm::inverse(view.facing)), -view.eye);
    return view;
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float z) const {
    return {CurrentView().OnPlane(glm::translate(Mat4{1}, {0, 0, z}), pixel), z};
}

Rect Camera::VisibleRect(float z) const {
    const Rect pixels = CurrentView().pixels;
    return {ScreenToWorld(pixels.min, z), ScreenToWorld(pixels.max, z)};
}

}  // namespace engine
