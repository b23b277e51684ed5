#pragma once

#include "engine/graphics/camera.h"

namespace kiro::media {

/// Turns the view of the 360 cinema. A finger turns the camera's parent and tilts the camera, so that the
/// picture follows it; while none is down, the gyroscope turns the camera.
class GyroCamExt : public engine::Component {
public:
    engine::Ref<engine::Camera> m_Camera;
    bool canModifiedByTouch = true;

    void SetCanModifiedByTouch(bool can) { canModifiedByTouch = can; }
    /// Switches all steering off.
    void SetIsVRmode(bool on) { vrMode = on; }
    void GyroModifyCamera();
    /// Another way to drag, for a holder that lies on its side.
    void TouchModifyCamera();

    /// A gyroscope's right-handed attitude as a rotation of our left-handed space.
    static engine::Quat FromGyroscope(engine::Quat attitude);

private:
    void OnStart() override;
    void OnFrame() override;

    void BeginDrag();
    /// The degrees that the finger has dragged across and up the screen, counted backwards.
    engine::Vec2 DraggedAngles() const;
    void FollowDrag();

    engine::Ref<engine::Object> CamHolder;
    engine::Vec2 firstpoint;
    engine::Vec3 startAngle;
    engine::Vec3 startAngleCam;
    bool vrMode = false;
    bool HasGyro = false;
};

}  // namespace kiro::media
