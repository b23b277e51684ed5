/*
 * Holds three separate ways to turn an object by the device's sensors: by the gyroscope's rate, by
 * its attitude with smoothing and calibration, and by the direction of acceleration. Each does its
 * work in its own OnFrame and shares no state with the others.
 */
#include "media/cinema360/sensor_cameras.h"

#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/scene/stage.h"

namespace kiro::media {

using namespace engine;

namespace {

constexpr float CALIBRATION_DELAY = 1;
constexpr float LEANING_SPEED = 5;
constexpr float FOLLOWING_SPEED = 10;

/// Blends the directions of two vectors along an arc, and their lengths evenly.
Vec3 BlendSpherically(Vec3 from, Vec3 to, float t) {
    // A zero vector has no direction, and normalising it would give invalid numbers, so such a
    // pair is blended in a straight line.
    if (from == Vec3{0} || to == Vec3{0}) return Lerp(from, to, t);
    const Vec3 direction = glm::normalize(from);
    const Quat turn = Lerp(Euler({}), Quat{direction, glm::normalize(to)}, t);
    // Direction and length are blended apart: from length 2 to length 4, a t of 0.5 gives length
    // 3, halfway along the arc.
    return turn * direction * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void GyroCam::OnStart() {
    camParent = NewObject("CamParent");
    // The parent takes the object's position, so sideways turns pivot there.
    camParent->SetPosition(Owner().Position());
    Owner().SetParent(*camParent);
    Device::Get().EnableGyroscope();
}

void GyroCam::OnFrame() {
    const Vec3 rate = Device::Get().Gyroscope().rotationRate;
    camParent->localRotation *= AngleAxis(-rate.y, UP);
    Owner().localRotation *= AngleAxis(-rate.x, RIGHT);
}

void GyroExampleScript::OnStart() {
    Device::Get().EnableGyroscope();
    Device::Get().targetFrameRate = 60;
    _initialYAngle = EulerAngles(Owner().Rotation()).y;
    _rawGyroRotation = NewObject("GyroRaw");
    _rawGyroRotation->SetPosition(Owner().Position());
    _rawGyroRotation->SetRotation(Owner().Rotation());
    // The delay gives OnFrame time to store a measured angle, which Calibrate subtracts from.
    CallLater(CALIBRATION_DELAY, [this] { StartRoutine(Calibrate()); });
}

void GyroExampleScript::OnFrame() {
    const Quat raw = Euler({90, 180, 0}) * Device::Get().Gyroscope().attitude * Euler({0, 0, 180});
    _appliedGyroYAngle = EulerAngles(raw).y;
    // Only the turn about the vertical is corrected; tilt and roll stay as measured.
    _rawGyroRotation->SetRotation(AngleAxis(-_calibrationYAngle, UP) * raw);
    Owner().SetRotation(Lerp(Owner().Rotation(), _rawGyroRotation->Rotation(), _smoothing));
}

void GyroExampleScript::SetEnabled() {
    Component::SetEnabled(true);
    StartRoutine(Calibrate());
}

Routine GyroExampleScript::Calibrate() {
    // With a smoothing of 1 the next frame jumps straight to the target instead of gliding there,
    // and the old value returns afterwards. If the measured angle is 130 and the first one was 30,
    // the correction is 100, and the view faces 30 again.
    _tempSmoothing = std::exchange(_smoothing, 1);
    _calibrationYAngle = _appliedGyroYAngle - _initialYAngle;
    co_await NextFrame{};
    _smoothing = _tempSmoothing;
}

void Video360CameraController::OnFrame() {
    if (Device::Get().stereoViewer.IsRunning()) return;
    const Vec3 lean = Device::Get().Acceleration();
    // The axes cross over: leaning along the screen's y tilts about x, and leaning along its x
    // turns about y. With rotAngle {20, 30}, an acceleration of 0.5 along x turns by 10 degrees.
    const Vec3 target{lean.y * rotAngle.y, lean.x * rotAngle.x, angle.z};
    tempAngle = BlendSpherically(tempAngle, target, FrameTime() * LEANING_SPEED);
    Owner().SetRotation(Lerp(Owner().Rotation(), Euler(tempAngle), FrameTime() * FOLLOWING_SPEED));
}

}  // namespace kiro::media
