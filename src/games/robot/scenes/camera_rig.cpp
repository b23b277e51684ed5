#include "games/robot/scenes/camera_rig.h"

#include "app/widgets/palette.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"

namespace kiro::robot {

using namespace engine;

namespace {

constexpr float PITCH = 40;
constexpr float DISTANCE = 24;
/// The least that the box shows of the room, so that a small board is not blown up.
constexpr Vec2 LEAST_SHOWN{6.2f, 3.8f};

Vec3 EulerOf(const Level::View& view) {
    return {PITCH, view.yaw, 0};
}

float HeadroomOf(const Field& field) {
    return field.thing == Field::Thing::CRYSTAL_OVER_GAP ? 2.5f : 1.5f;
}

/// The corners of the space above each field that must be in sight.
std::vector<Vec3> PointsOf(const Level& level, const Level::View& view) {
    constexpr float HALF_FIELD = 0.6f;
    std::vector<Vec3> points;
    for (const Field& field : level.fields) {
        if (field.x < view.firstColumn || field.x > view.lastColumn) continue;
        points.push_back(field.Top() + UP * HeadroomOf(field));
        for (const float x : {-HALF_FIELD, HALF_FIELD}) {
            for (const float z : {-HALF_FIELD, HALF_FIELD}) points.emplace_back(field.x + x, 0, field.z + z);
        }
    }
    return points;
}

/// The bounds of points on the plane through the rig, as the camera sees them.
Rect SeenBounds(const std::vector<Vec3>& points, RigPose pose) {
    std::optional<Rect> bounds;
    for (const Vec3& point : points) {
        const Vec3 local = glm::inverse(Euler(pose.euler)) * (point - pose.position);
        const Rect seen = Rect::Around(Vec2{local} * DISTANCE / (DISTANCE + local.z), {});
        bounds = seen.Union(bounds.value_or(seen));
    }
    return bounds.value();
}

class BoardFrame : public Component {
public:
    /// Of the largest view, in world units.
    Vec2 shown = LEAST_SHOWN;

private:
    void OnLateFrame() override {
        const Vec2 scales = shown / Owner().Box().Size();
        const float worldPerCanvasUnit = std::max(scales.x, scales.y);
        const float halfHeight = Screen::Get().CanvasSize().y / 2 * worldPerCanvasUnit;
        const Vec2 centre = Owner().ToWorld({Owner().Box().Centre(), 0});
        Camera& camera = *Camera::Main();
        camera.fieldOfView = 2 * glm::degrees(std::atan(halfHeight / DISTANCE));
        camera.Owner().localPosition = {-centre * worldPerCanvasUnit, -DISTANCE};
    }
};

}  // namespace

RigPose PoseOf(const Level& level, const Level::View& view) {
    const std::vector<Vec3> points = PointsOf(level, view);
    RigPose pose{.euler = EulerOf(view)};
    for (const Vec3& point : points) pose.position += point / static_cast<float>(points.size());
    pose.position += Euler(pose.euler) * Vec3{SeenBounds(points, pose).Centre(), 0};
    return pose;
}

Object& AddCameraRig(Object& scene, const Level& level) {
    const RigPose pose = PoseOf(level, level.views.front());
    Object& rig = scene.AddChild("CamHolder", pose.position);
    rig.localRotation = Euler(pose.euler);

    Object& eye = rig.AddChild("Camera", FORWARD * -DISTANCE);
    eye.tag = "MainCamera";
    auto& camera = eye.Add<Camera>();
    camera.perspective = true;
    camera.nearPlane = 5;
    camera.farPlane = 80;
    // It shows in the joints between the floorboards.
    camera.background = palette::EARTH_TINT;
    return rig;
}

void FrameBoardIn(Object& box, const Level& level) {
    auto& frame = box.Add<BoardFrame>();
    for (const Level::View& view : level.views) {
        frame.shown = glm::max(frame.shown, SeenBounds(PointsOf(level, view), PoseOf(level, view)).Size());
    }
}

}  // namespace kiro::robot
