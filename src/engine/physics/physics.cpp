/*
 * Runs a frame's fixed steps and keeps the colliders' bodies in line with their objects. Within a
 * step, poses and velocities flow from the objects into the bodies, through the simulations and
 * back, and the touching pairs then go to the contact book. True poses are put back before the
 * steps and blended ones shown after them. The queries bring the bodies in line first, so that
 * they answer for objects moved since the last step.
 */
#include "engine/physics/physics.h"

#include "engine/core/clock.h"
#include "engine/physics/simulation.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

template <class T, class Visit>
void ForEachActive(Visit visit) {
    Listed<T>::ForEach([&](T& each) {
        if (each.IsActive()) std::invoke(visit, each);
    });
}

}  // namespace

Physics::Physics() = default;

Physics::~Physics() {
    // The colliders own their bodies, but a body uses its simulation's world when it is destroyed.
    // So the bodies must go before `flat` and `solid`, which outlive this destructor's own code.
    Collider::ForEach([](Collider& collider) { collider.body.reset(); });
}

void Physics::RunFixedSteps() {
    Clock& clock = Clock::Get();
    ForEachActive<Rigidbody>(&Rigidbody::RestoreTruePose);
    while (clock.NextFixedStep()) {
        ForEachActive<Rigidbody>(&Rigidbody::NotePoseBeforeStep);
        Stage::Get().FixedStep();
        Step();
    }
    ForEachActive<Rigidbody>([&](Rigidbody& each) { each.ShowPoseBetweenSteps(clock.FixedStepFraction()); });
}

void Physics::Step() {
    std::vector<Contact> touching;
    UpdateBodies();
    // Hinges are built from the bodies' present transforms, so the bodies must exist and be in
    // place by now.
    HoldJoints();
    if (flat) flat->Step(touching);
    if (solid) solid->Step(touching);
    ForEachActive<Rigidbody>([this](Rigidbody& rigidbody) { Follow(rigidbody); });
    FindTriggerContacts(touching);
    contacts.Update(touching);
}

void Physics::UpdateBodies() {
    ForEachActive<Collider>([this](Collider& collider) { UpdateBody(collider); });
}

void Physics::UpdateBody(Collider& collider) {
    const Rigidbody* rigidbody = collider.Driven();
    // A changed plan, such as a new size or friction, means a new body; its pose and velocity are
    // set again below.
    if (const BodyPlan plan = collider.Plan(rigidbody); !collider.body || collider.body->plan != plan) {
        if (collider.IsFlat() && !flat) flat = FlatSimulation::Make();
        if (!collider.IsFlat() && !solid) solid = SolidSimulation::Make();
        collider.body = collider.IsFlat() ? flat->Create(collider, plan) : solid->Create(collider, plan);
    }
    BodyState state{collider.Owner().ToWorld(collider.centre), collider.Owner().Rotation()};
    if (rigidbody) {
        state.velocity = rigidbody->velocity;
        state.angularVelocity = glm::radians(rigidbody->angularVelocity);
    }
    if (state != collider.body->State()) collider.body->SetState(state);
}

void Physics::HoldJoints() {
    const auto bodyOf = [](const Rigidbody* rigidbody) {
        const Collider* hull = rigidbody ? rigidbody->Hull() : nullptr;
        // A missing, kinematic or flat body gives null. As the connected body, that leaves the
        // hinge hanging on the world.
        return hull && !hull->IsFlat() ? hull->body.get() : nullptr;
    };
    ForEachActive<HingeJoint>([&](const HingeJoint& joint) {
        if (Body* turning = bodyOf(joint.Owner().Find<Rigidbody>())) {
            solid->Hold(joint, *turning, bodyOf(joint.connectedBody.Get()));
        }
    });
}

void Physics::Follow(Rigidbody& rigidbody) {
    if (const Collider* hull = rigidbody.Hull()) {
        const BodyState state = hull->body->State();
        Object& object = rigidbody.Owner();
        object.SetRotation(state.rotation);
        // The body's position is its shape's centre, so the turned and scaled offset comes off:
        // with centre (0, 1, 0), scale 2, no rotation and the body at y = 5, the object lands at y
        // = 3.
        object.SetPosition(state.position - state.rotation * (hull->centre * object.WorldScale()));
        rigidbody.velocity = state.velocity;
        rigidbody.angularVelocity = glm::degrees(state.angularVelocity);
    } else {
        rigidbody.Drift();
    }
    rigidbody.NotePoseAfterStep();
}

// The libraries' own sensors do not notice a body that is moved by hand, so we ask for overlaps.
void Physics::FindTriggerContacts(std::vector<Contact>& touching) {
    std::vector<Collider*> carried;
    ForEachActive<Collider>([&](Collider& collider) {
        if (!collider.Owner().FindAbove<Rigidbody>()) return;
        // `Follow` has moved objects since the bodies were last set. The carried bodies are all
        // brought up to date before the first overlap is asked for.
        UpdateBody(collider);
        carried.push_back(&collider);
    });
    for (Collider* collider : carried) {
        for (Collider* other : collider->body->Overlapping()) {
            if ((collider->isTrigger || other->isTrigger) && collider->Meets(*other)) {
                touching.push_back({collider, other, true});
            }
        }
    }
}

std::optional<RayHit> Physics::Raycast(Ray ray, float length, LayerMask mask) {
    UpdateBodies();
    // The direction is made a unit vector so that `length` and the hit's distance are in world
    // units; it must not be zero.
    return solid ? solid->Cast({ray.origin, glm::normalize(ray.direction)}, length, mask) : std::nullopt;
}

Collider* Physics::ColliderAt(Vec2 point, LayerMask mask) {
    UpdateBodies();
    if (!flat) return nullptr;
    std::vector<Collider*> found = flat->At(point);
    std::erase_if(found, [mask](const Collider* each) { return !(mask & MaskOf(each->layer)); });
    const auto depth = [](const Collider* each) { return each->Owner().Position().z; };
    return found.empty() ? nullptr : *std::ranges::min_element(found, {}, depth);
}

}  // namespace engine
