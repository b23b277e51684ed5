#pragma once

#include "engine/physics/hinge_joint.h"

namespace kiro::prototypes {

/// Drives a hinge's motor with a force that builds up while the screen is held.
class BikeController : public engine::Component {
public:
    engine::Ref<engine::HingeJoint> joint;
    /// The highest force.
    float power = 0;
    /// The force grows by its square in a second.
    float acceleration = 0;

private:
    void OnFrame() override;

    float currentPower = 0;
};

}  // namespace kiro::prototypes
