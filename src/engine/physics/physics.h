#pragma once

#include <memory>
#include <optional>

#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_book.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class FlatSimulation;
class SolidSimulation;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// Moves the rigid bodies, reports the colliders' contacts, and answers where colliders are.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// The frame's fixed steps: in each, the components' `OnFixedStep`, the simulation and the contacts.
    void RunFixedSteps();

    /// The nearest solid collider along the ray. Triggers, and a collider that the ray starts in, let it
    /// pass.
    std::optional<RayHit> Raycast(Ray ray, float length, LayerMask mask = ALL_LAYERS);
    /// The flat collider at a world point, trigger or not; of several, the one nearest the viewer. Or null.
    Collider* ColliderAt(Vec2 point, LayerMask mask = ALL_LAYERS);

private:
    friend class Collider;

    void Step();
    /// Brings every body in line with its collider and object.
    void UpdateBodies();
    void UpdateBody(Collider& collider);
    void HoldJoints();
    void Follow(Rigidbody& rigidbody);
    void FindTriggerContacts(std::vector<Contact>& touching);

    // Each is made when its first collider appears.
    std::unique_ptr<FlatSimulation> flat;
    std::unique_ptr<SolidSimulation> solid;
    ContactBook contacts;
};

}  // namespace engine
