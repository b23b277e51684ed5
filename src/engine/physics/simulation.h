#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"

// What `Physics` asks of the two libraries. Nothing outside this folder needs it.
namespace engine {

/// All about a body that its library fixes when it is made.
struct BodyPlan {
    bool round = false;
    Vec3 size;
    bool trigger = false;
    float friction = 0;
    float bounciness = 0;
    int layer = 0;
    LayerMask mask = 0;
    /// Unset: the simulation does not move it.
    std::optional<Dynamics> dynamics;

    bool operator==(const BodyPlan&) const = default;
};

/// Of the shape's centre, in the world; angular velocity in radians a second.
struct BodyState {
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
    Vec3 angularVelocity;

    bool operator==(const BodyState&) const = default;
};

/// One collider in a library's world, which it leaves when it is destroyed.
class Body {
public:
    explicit Body(BodyPlan bodyPlan) : plan(bodyPlan) {}
    virtual ~Body() = default;

    const BodyPlan plan;

    virtual BodyState State() const = 0;
    virtual void SetState(const BodyState& state) = 0;
    /// Every collider whose shape overlaps this one's, whatever its layer; this one too.
    virtual std::vector<Collider*> Overlapping() = 0;
};

class Simulation {
public:
    virtual ~Simulation() = default;

    virtual std::unique_ptr<Body> Create(Collider& collider, const BodyPlan& plan) = 0;
    /// One fixed step. It adds the pairs that pressed on each other in it.
    virtual void Step(std::vector<Contact>& collisions) = 0;
};

class FlatSimulation : public Simulation {
public:
    static std::unique_ptr<FlatSimulation> Make();

    virtual std::vector<Collider*> At(Vec2 point) const = 0;
};

class SolidSimulation : public Simulation {
public:
    static std::unique_ptr<SolidSimulation> Make();

    virtual std::optional<RayHit> Cast(Ray ray, float length, LayerMask mask) const = 0;
    /// Keeps the joint up through the next step. Without a `base` the world holds it.
    virtual void Hold(const HingeJoint& joint, Body& turning, Body* base) = 0;
};

/// Whether the two push each other away.
inline bool Blocks(const Collider& a, const Collider& b) {
    return !a.isTrigger && !b.isTrigger && a.Meets(b);
}

}  // namespace engine
