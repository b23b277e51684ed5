#pragma once

#include "engine/physics/rigidbody.h"

namespace engine {

struct JointMotor {
    /// Degrees a second.
    float targetVelocity = 0;
    /// The most torque that it spends on reaching the target velocity.
    float force = 0;
    /// It only ever speeds up, and never brakes.
    bool freeSpin = false;
};

/// Lets its object's solid rigid body turn about one axis only, held by another body or by the world.
class HingeJoint : public Component, public Listed<HingeJoint> {
public:
    /// Empty: the world.
    Ref<Rigidbody> connectedBody;
    /// In the object's own space; read when the joint first holds.
    Vec3 anchor;
    Vec3 axis = RIGHT;
    bool useMotor = false;
    JointMotor motor;
};

}  // namespace engine
