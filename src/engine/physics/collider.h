#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/listed.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
class Rigidbody;
struct BodyPlan;

/// A set of collider layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// A shape that blocks, or as a trigger only notices, other shapes. It follows its object's place and scale.
/// Flat and solid colliders never meet, and of two that meet, one needs a `Rigidbody` on or above its object.
class Collider : public Component, public Listed<Collider> {
public:
    ~Collider() override;

    /// In the object's own space. A round collider is as wide as the size's x.
    Vec3 size;
    Vec3 centre;
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    /// 0 to 31. Two colliders meet when the mask of each holds the other's layer.
    int layer = 0;
    LayerMask mask = ALL_LAYERS;

    /// Whether the layers agree, and the two are not parts of one object or one rigid body.
    bool Meets(const Collider& other) const;

protected:
    enum class Form { RECTANGLE, CIRCLE, BOX, SPHERE };

    Collider(Form shapeForm, Vec3 shapeSize, Vec3 shapeCentre);

    void OnDisable() override;
    void OnRemove() override;

private:
    friend class Physics;

    bool IsFlat() const { return form == Form::RECTANGLE || form == Form::CIRCLE; }
    /// The rigid body that the simulation moves by this collider, or null.
    Rigidbody* Driven() const;
    /// What the simulation makes of it, moved by `driven`, the body that `Driven` gave.
    BodyPlan Plan(const Rigidbody* driven) const;

    Form form;
    std::unique_ptr<Body> body;
};

class BoxCollider2D : public Collider {
public:
    explicit BoxCollider2D(Vec2 boxSize = Vec2{1}, Vec2 boxCentre = Vec2{0})
        : Collider(Form::RECTANGLE, {boxSize, 0}, {boxCentre, 0}) {}
};

class CircleCollider2D : public Collider {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 circleCentre = Vec2{0})
        : Collider(Form::CIRCLE, Vec3{2 * radius}, {circleCentre, 0}) {}
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3{1}, Vec3 boxCentre = Vec3{0})
        : Collider(Form::BOX, boxSize, boxCentre) {}
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 sphereCentre = Vec3{0})
        : Collider(Form::SPHERE, Vec3{2 * radius}, sphereCentre) {}
};

/// A component that also derives from this hears of the contacts of its own object's colliders, after each
/// fixed step: exits first. Every enter is followed by an exit, also when a side is switched off or
/// destroyed.
class ContactListener {
public:
    /// One of the two colliders is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Neither is a trigger, and one belongs to a rigid body that is not kinematic.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
