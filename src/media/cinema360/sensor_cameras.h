#pragma once

#include "engine/scene/object.h"

// Further ways to steer a camera by the device's sensors. No scene uses them.
namespace kiro::media {

/// Adds up the gyroscope's rate of turning: sideways on a parent of its own, up and down on its object.
class GyroCam : public engine::Component {
private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Object> camParent;
};

/// Follows the gyroscope's attitude smoothly, and keeps the direction that its object faced at the start.
class GyroExampleScript : public engine::Component {
public:
    float _smoothing = 0.1f;

    /// Switches it on, and calibrates it.
    void SetEnabled();

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Routine Calibrate();

    float _initialYAngle = 0;
    float _appliedGyroYAngle = 0;
    float _calibrationYAngle = 0;
    float _tempSmoothing = 0;
    engine::Ref<engine::Object> _rawGyroRotation;
};

/// Leans its object as the device leans, unless the stereo viewer runs.
class Video360CameraController : public engine::Component {
public:
    /// Degrees for each g along the screen's axes.
    engine::Vec2 rotAngle;
    engine::Vec3 angle;

private:
    void OnFrame() override;

    engine::Vec3 tempAngle;
};

}  // namespace kiro::media
