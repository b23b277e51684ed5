#pragma once

#include "engine/graphics/camera.h"

namespace kiro::small {

/// Keeps the camera beside the rider, and lifts and widens it while he flies high.
class WakeboardFollowPlayer : public engine::Component {
public:
    static constexpr float NARROW_VIEW = 52;
    static constexpr float WIDE_VIEW = 62;

    engine::Ref<engine::Object> target;
    /// The camera's parent.
    engine::Ref<engine::Object> camHolder;
    /// Two players get the wide view throughout.
    bool _isMultiplayer = false;

private:
    void OnStart() override;
    void OnLateFrame() override;

    engine::Ref<engine::Camera> cam;
    engine::Vec3 offset;
    engine::Vec3 camLowPos{0, 0, 0};
    engine::Vec3 camHighPos{0, 2, 0};
    float _minFOV = NARROW_VIEW;
    float _maxFOV = WIDE_VIEW;
};

}  // namespace kiro::small
