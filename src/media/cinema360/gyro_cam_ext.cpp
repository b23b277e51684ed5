/*
 * Steers the 360 camera by finger or gyroscope. OnFrame picks one source per frame: a new touch
 * stores the starting angles, a held one turns the view from them, and without a touch the
 * gyroscope sets the rotation. The component's object needs a parent, since OnStart takes that as
 * the holder for sideways turns.
 */
#include "media/cinema360/gyro_cam_ext.h"

#include "engine/device/device.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace kiro::media {

using namespace engine;

namespace {

constexpr Vec2 DEGREES_PER_SCREEN{180, 90};
/// Just short of straight up or down, beyond which the picture would stand on its head.
constexpr float STEEPEST_TILT = 89.5f;

}  // namespace

void GyroCamExt::OnStart() {
    CamHolder = Owner().Parent();
    HasGyro = Device::Get().HasGyroscope();
    if (HasGyro) Device::Get().EnableGyroscope();
}

void GyroCamExt::OnFrame() {
    if (vrMode) return;
    const Input& input = Input::Get();
    // The frame of the first touch only stores the start, so FollowDrag finds it set. With touch
    // switched off, a held finger stops the gyroscope too.
    if (input.PointerDown() && canModifiedByTouch) {
        BeginDrag();
    } else if (input.PointerHeld() && canModifiedByTouch) {
        FollowDrag();
    } else if (!input.PointerHeld() && HasGyro) {
        GyroModifyCamera();
    }
}

void GyroCamExt::BeginDrag() {
    firstpoint = Input::Get().Pointer();
    startAngle = EulerAngles(CamHolder->localRotation);
    startAngleCam = EulerAngles(m_Camera->Owner().localRotation);
}

Vec2 GyroCamExt::DraggedAngles() const {
    // Moving from x = 300 to 100 on a screen 1000 wide gives 200 * 180 / 1000 = 36 degrees.
    return (firstpoint - Input::Get().Pointer()) * DEGREES_PER_SCREEN / Vec2{Screen::Get().Size()};
}

void GyroCamExt::FollowDrag() {
    const Vec2 dragged = DraggedAngles();
    CamHolder->localRotation = Euler(startAngle + Vec3{0, dragged.x, 0});
    // Euler angles may come back as 350 for a slight upward tilt. The remainder makes that -10;
    // without it the clamp would throw the view to 89.5.
    const float tilt =
        std::clamp(std::remainder(startAngleCam.x, 360.f) - dragged.y, -STEEPEST_TILT, STEEPEST_TILT);
    m_Camera->Owner().localRotation = Euler({tilt, startAngleCam.y, startAngleCam.z});
}

void GyroCamExt::TouchModifyCamera() {
    if (Input::Get().PointerDown()) BeginDrag();
    if (!Input::Get().PointerHeld()) return;
    const Vec2 dragged = DraggedAngles();
    CamHolder->localRotation = Euler(startAngle - Vec3{dragged.x, 0, dragged.y});
}

void GyroCamExt::GyroModifyCamera() {
    // This replaces the object's own rotation but leaves the holder's alone, so a sideways drag
    // lasts as an offset to the gyroscope.
    Owner().localRotation = FromGyroscope(Device::Get().Gyroscope().attitude);
}

Quat GyroCamExt::FromGyroscope(Quat attitude) {
    // A quaternion and its negative are the same rotation, so this equals negating x and y.
    attitude.z = -attitude.z;
    attitude.w = -attitude.w;
    return attitude;
}

}  // namespace kiro::media
