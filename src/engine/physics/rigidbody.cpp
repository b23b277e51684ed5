/*
 * Turns impulses into velocity, moves bodies that have no hull, and smooths the shown pose between
 * fixed steps. In a frame the true pose is restored first, noted before and after each step, and
 * blended last. The object's local pose holds the blend until the next frame restores it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {

// A value that is not the one we left was set by the app, and stands.
template <class T>
void Rigidbody::Smoothed<T>::Restore(T& value) {
    if (value == shown) value = after;
}

template <class T>
void Rigidbody::Smoothed<T>::Show(T& value, float fraction) {
    // A value changed since the step becomes both ends of the blend, so a moved object appears
    // there at once instead of gliding.
    if (value != after) before = after = value;
    // With before = 2, after = 4 and fraction = 0.25, it shows 2.5.
    value = shown = before == after ? after : Lerp(before, after, fraction);
}

void Rigidbody::AddForce(Vec3 force) {
    AddImpulse(force * Clock::FIXED_STEP);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (!isKinematic) velocity += impulse / mass;
}

Collider* Rigidbody::Hull() const {
    if (isKinematic || !IsActive()) return nullptr;
    for (const auto& component : Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsActive() && !collider->isTrigger) return collider;
    }
    return nullptr;
}

void Rigidbody::Drift() {
    constexpr float STEP = Clock::FIXED_STEP;
    if (!isKinematic) {
        // Dividing by the drag term, instead of subtracting a share, cannot reverse the velocity:
        // a `drag * STEP` of 3 leaves a quarter.
        velocity = (velocity - UP * (GRAVITY * gravityScale * STEP)) / (1 + drag * STEP);
        velocity *= Vec3{glm::not_(freezePosition)};
        angularVelocity *= Vec3{glm::not_(freezeRotation)} / (1 + angularDrag * STEP);
    }
    if (velocity != Vec3{0}) Owner().SetPosition(Owner().Position() + velocity * STEP);
    if (const float rate = glm::length(angularVelocity); rate > 0) {
        // The step's turn is multiplied on the left, so it is about world axes. A rate of zero is
        // left out because it has no axis.
        Owner().SetRotation(AngleAxis(rate * STEP, angularVelocity) * Owner().Rotation());
    }
}

void Rigidbody::RestoreTruePose() {
    position.Restore(Owner().localPosition);
    rotation.Restore(Owner().localRotation);
}

void Rigidbody::NotePoseBeforeStep() {
    position.before = Owner().localPosition;
    rotation.before = Owner().localRotation;
}

void Rigidbody::NotePoseAfterStep() {
    position.after = Owner().localPosition;
    rotation.after = Owner().localRotation;
}

void Rigidbody::ShowPoseBetweenSteps(float fraction) {
    position.Show(Owner().localPosition, fraction);
    rotation.Show(Owner().localRotation, fraction);
}

}  // namespace engine
