/*
 * Answers what the simulation needs to know of a collider: whether it may meet another, which
 * rigid body it moves, and its shape and material in world scale. Disabling frees the simulated
 * body, while removal ends the open contacts.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"

namespace engine {

Collider::Collider(Form shapeForm, Vec3 shapeSize, Vec3 shapeCentre)
    : size(shapeSize), centre(shapeCentre), form(shapeForm) {}

Collider::~Collider() = default;

bool Collider::Meets(const Collider& other) const {
    if (!(mask & MaskOf(other.layer)) || !(other.mask & MaskOf(layer))) return false;
    // Two colliders without a rigid body both give null here, which counts as equal, so they never
    // meet.
    return Owner().FindAbove<Rigidbody>() != other.Owner().FindAbove<Rigidbody>();
}

void Collider::OnDisable() {
    body.reset();
}

void Collider::OnRemove() {
    if (Physics::Exists()) Physics::Get().contacts.EndAllOf(*this);
}

Rigidbody* Collider::Driven() const {
    // A trigger is never a body's hull, and there are many: they are not looked through.
    if (isTrigger) return nullptr;
    auto* rigidbody = Owner().Find<Rigidbody>();
    return rigidbody && rigidbody->Hull() == this ? rigidbody : nullptr;
}

BodyPlan Collider::Plan(const Rigidbody* driven) const {
    constexpr float SMALLEST_SIZE = 0.001f;
    // A mirrored scale must not give a negative size: 2 at a scale of -3 gives 6. The lower bound
    // keeps a size of 0 from reaching the simulation.
    BodyPlan plan{.round = form == Form::CIRCLE || form == Form::SPHERE,
                  .size = glm::max(glm::abs(size * Owner().WorldScale()), SMALLEST_SIZE),
                  .trigger = isTrigger,
                  .friction = friction,
                  .bounciness = bounciness,
                  .layer = layer,
                  .mask = mask};
    if (driven) plan.dynamics = *driven;
    return plan;
}

}  // namespace engine
