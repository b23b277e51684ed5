#pragma once

#include "engine/core/listed.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

/// The pull of gravity, in units a second squared.
inline constexpr float GRAVITY = 9.81f;

/// How a rigid body answers to forces.
struct Dynamics {
    float mass = 1;
    float gravityScale = 1;
    /// The fraction of the velocity that is lost in a short time, a second.
    float drag = 0;
    float angularDrag = 0;
    /// World axes along and about which nothing moves it. A flat body heeds only the rotation's z.
    glm::bvec3 freezePosition{false};
    glm::bvec3 freezeRotation{false};

    bool operator==(const Dynamics&) const = default;
};

inline constexpr glm::bvec3 ALL_AXES{true};

/// Lets the physics move its object, flat or solid as the first collider on it that is no trigger. Setting
/// the object's position or rotation moves the body at once. Between fixed steps the object moves smoothly.
class Rigidbody : public Component, public Dynamics, public Listed<Rigidbody> {
public:
    /// A kinematic body is moved only by its object's transform and by its velocities.
    bool isKinematic = false;
    Vec3 velocity;
    /// Degrees a second about each world axis.
    Vec3 angularVelocity;

    /// A force that acts for one fixed step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);

private:
    friend class Collider;
    friend class Physics;

    /// A value as the last two fixed steps left it, and as it is shown in between.
    template <class T>
    struct Smoothed {
        T before{};
        T after{};
        T shown{};

        void Restore(T& value);
        void Show(T& value, float fraction);
    };

    /// The collider by which it is simulated; null when it is kinematic or has none.
    Collider* Hull() const;
    /// One step of a body that can hit nothing.
    void Drift();

    void RestoreTruePose();
    void NotePoseBeforeStep();
    void NotePoseAfterStep();
    void ShowPoseBetweenSteps(float fraction);

    Smoothed<Vec3> position;
    Smoothed<Quat> rotation;
};

}  // namespace engine
