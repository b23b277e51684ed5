/*
 * Simulates the solid colliders with Bullet and answers ray and overlap queries about them. A body
 * joins the shared world when it is made, and leaves it together with its hinges when it is
 * destroyed. Hinges last only while they are asked for: `Hold` marks them, and the next `Step`
 * drops the unmarked ones, so a lasting joint needs a `Hold` before each `Step`. User pointers
 * lead from Bullet's objects back to the colliders.
 */
#include <list>

#include <btBulletDynamicsCommon.h>

#include "engine/core/clock.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Short steps keep a fast body from sinking deep into what it lands on.
constexpr int SUBSTEPS = 4;
constexpr float SUBSTEP = Clock::FIXED_STEP / SUBSTEPS;
/// Bodies nearer than this still count as touching, so that a resting contact does not flicker.
constexpr float TOUCH_DISTANCE = 0.01f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform{{q.x, q.y, q.z, q.w}, ToBullet(position)};
}

Collider& ColliderOf(const btCollisionObject* object) {
    return *static_cast<Collider*>(object->getUserPointer());
}

Collider& ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

/// Bullet's world with its parts and hinges.
struct World : private btOverlapFilterCallback {
    struct Hinge {
        const HingeJoint* joint = nullptr;
        std::unique_ptr<btHingeConstraint> constraint;
        /// Whether it was asked for since the last step.
        bool held = true;
    };

    World() {
        dynamics.getPairCache()->setOverlapFilterCallback(this);
        // Bodies are always pushed apart without gaining speed from it.
        dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

    void RemoveHinges(const std::function<bool(const Hinge&)>& gone) {
        std::erase_if(hinges, [&](const Hinge& hinge) {
            if (!gone(hinge)) return false;
            // Bullet keeps a bare pointer to the constraint, so it must be taken out of the world
            // before the list destroys it.
            dynamics.removeConstraint(hinge.constraint.get());
            return true;
        });
    }

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Bullet's static group is bit 2 and its default group bit 1. Two static bodies give 2 & 2
        // & 2 = 2 and are skipped; a static and a moving one give 2 & 1 & 2 = 0, and `Blocks`
        // decides.
        const bool bothStatic = a->m_collisionFilterGroup & b->m_collisionFilterGroup & a->StaticFilter;
        return !bothStatic && Blocks(ColliderOf(a), ColliderOf(b));
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // It keeps pointers to the four parts above, so they are declared first and destroyed after
    // it.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::list<Hinge> hinges;
};

// A plan's size is the full extent, while Bullet takes halves: a box of (2, 4, 6) becomes (1, 2,
// 3). A round shape heeds only x.
std::unique_ptr<btCollisionShape> MakeShape(const BodyPlan& plan) {
    if (plan.round) return std::make_unique<btSphereShape>(plan.size.x / 2);
    return std::make_unique<btBoxShape>(ToBullet(plan.size / 2.f));
}

class BulletBody : public Body {
public:
    // The body begins with mass 0, which Bullet treats as static; only `MakeDynamic` gives it
    // mass. Its pose comes later, through `SetState`.
    BulletBody(World& home, Collider& collider, const BodyPlan& bodyPlan)
        : Body(bodyPlan), world(home), shape(MakeShape(plan)), rigid(0, nullptr, shape.get()) {
        // This must come before the body joins the world, as the pair filter may ask for its
        // collider at once.
        rigid.setUserPointer(&collider);
        // Bullet multiplies the frictions of two bodies; this makes it their geometric mean, as in a flat
        // world.
        rigid.setFriction(std::sqrt(plan.friction));
        // Bullet multiplies these as well: 0.25 against 1 gives 0.5 * 1 = 0.5.
        rigid.setRestitution(std::sqrt(plan.bounciness));
        if (plan.dynamics) MakeDynamic(*plan.dynamics);
        // Mass and flags must be settled by now, because Bullet sorts the body into static or
        // moving as it is added.
        world.dynamics.addRigidBody(&rigid);
    }

    ~BulletBody() override {
        // A hinge refers to both of its bodies, so it goes whichever end this one is.
        world.RemoveHinges([this](const World::Hinge& hinge) {
            return &hinge.constraint->getRigidBodyA() == &rigid ||
                   &hinge.constraint->getRigidBodyB() == &rigid;
        });
        world.dynamics.removeRigidBody(&rigid);
    }

    btRigidBody& Rigid() { return rigid; }

    BodyState State() const override {
        // A body that the simulation does not move returns exactly what it was given, so the
        // comparison in `Physics::UpdateBody` finds a difference only when the object's state
        // changes.
        if (!plan.dynamics) return given;
        const btQuaternion q = rigid.getOrientation();
        // `Quat` takes w first, where Bullet's constructor takes it last.
        return {FromBullet(rigid.getCenterOfMassPosition()), Quat{q.w(), q.x(), q.y(), q.z()},
                FromBullet(rigid.getLinearVelocity()), FromBullet(rigid.getAngularVelocity())};
    }

    void SetState(const BodyState& state) override {
        given = state;
        rigid.setCenterOfMassTransform(ToBullet(state.position, state.rotation));
        // Bullet does not apply the factors to a velocity that is set directly, so frozen axes are
        // cleared here: a factor of (1, 0, 1) turns (2, 3, 4) into (2, 0, 4).
        rigid.setLinearVelocity(ToBullet(state.velocity) * rigid.getLinearFactor());
        rigid.setAngularVelocity(ToBullet(state.angularVelocity) * rigid.getAngularFactor());
        // Without this, a ray cast before the next step would still look for the body at its old
        // place.
        world.dynamics.updateSingleAabb(&rigid);
    }

    std::vector<Collider*> Overlapping() override {
        struct Collector : btCollisionWorld::ContactResultCallback {
            std::vector<Collider*> found;

            // This replaces Bullet's filter by groups, so static bodies and triggers are found
            // too; the caller chooses among them.
            bool needsCollision(btBroadphaseProxy*) const override { return true; }
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                     const btCollisionObjectWrapper* b, int, int) override {
                // Bullet also reports points where a small gap remains; a positive distance is
                // such a gap.
                if (point.getDistance() > 0) return 0;
                // Either side may be this body, so both go in. A collider is therefore listed once
                // for each point, not once in all.
                for (const auto* side : {a, b}) found.push_back(&ColliderOf(side->getCollisionObject()));
                return 0;
            }
        } collector;
        world.dynamics.contactTest(&rigid, collector);
        return std::move(collector.found);
    }

private:
    void MakeDynamic(const Dynamics& dynamics) {
        btVector3 inertia;
        shape->calculateLocalInertia(dynamics.mass, inertia);
        rigid.setMassProps(dynamics.mass, inertia);
        rigid.updateInertiaTensor();
        rigid.setLinearFactor(ToBullet(Vec3{glm::not_(dynamics.freezePosition)}));
        rigid.setAngularFactor(ToBullet(Vec3{glm::not_(dynamics.freezeRotation)}));
        // Bullet's damping is the fraction lost in a second, so this makes the decay exponential:
        // a drag of 1 gives about 0.63, and about 0.37 of the velocity is left after a second.
        rigid.setDamping(1 - std::exp(-dynamics.drag), 1 - std::exp(-dynamics.angularDrag));
        // Without the flag, the world would overwrite the body's own scaled gravity when the body
        // is added.
        rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity({0, -GRAVITY * dynamics.gravityScale, 0});
        // `SetState` does not wake a body, so one that had gone to sleep would ignore a new
        // velocity.
        rigid.setActivationState(DISABLE_DEACTIVATION);
    }

    World& world;
    // `rigid` points to the shape, which must therefore be declared before it and destroyed after
    // it.
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody rigid;
    BodyState given;
};

// Both local frames come from one world frame, so the hinge starts out satisfied in the bodies'
// present pose. Bullet's hinge turns about its frame's z axis. Anchor and axis are read only here,
// while the motor's settings are read at every `Hold`.
std::unique_ptr<btHingeConstraint> MakeHinge(const HingeJoint& joint, btRigidBody& turning,
                                             btRigidBody& base) {
    const Vec3 axis = glm::normalize(joint.Owner().Rotation() * joint.axis);
    const btTransform frame = ToBullet(joint.Owner().ToWorld(joint.anchor), Quat{FORWARD, axis});
    return std::make_unique<btHingeConstraint>(turning, base, turning.getWorldTransform().inverseTimes(frame),
                                               base.getWorldTransform().inverseTimes(frame));
}

void Drive(btHingeConstraint& hinge, const HingeJoint& joint) {
    const btRigidBody& turning = hinge.getRigidBodyA();
    const btVector3 axis = (turning.getWorldTransform() * hinge.getAFrame()).getBasis().getColumn(2);
    const float rate = axis.dot(turning.getAngularVelocity() - hinge.getRigidBodyB().getAngularVelocity());
    const float target = glm::radians(joint.motor.targetVelocity);
    // With free spin the motor rests once the body turns the target's way at least as fast. For a
    // target of -2, a rate of -3 gives 6 >= 4 and coasts; -1 gives 2 and 3 gives -6, so the motor
    // drives.
    const bool coasts = joint.motor.freeSpin && rate * target >= target * target;
    // Bullet limits a motor by its impulse in one solver step, hence the force times the substep.
    hinge.enableAngularMotor(joint.useMotor && !coasts, target, joint.motor.force * SUBSTEP);
}

class BulletSimulation : public SolidSimulation {
public:
    std::unique_ptr<Body> Create(Collider& collider, const BodyPlan& plan) override {
        return std::make_unique<BulletBody>(world, collider, plan);
    }

    void Step(std::vector<Contact>& collisions) override {
        // The unmarked hinges go before the marks are cleared; the other way round, every hinge
        // would be dropped.
        world.RemoveHinges([](const World::Hinge& hinge) { return !hinge.held; });
        for (World::Hinge& hinge : world.hinges) hinge.held = false;
        if (world.dynamics.getNonStaticRigidBodies().size() == 0) return;
        for (int i = 0; i < SUBSTEPS; ++i) {
            // With 0 as the most substeps, Bullet advances by exactly this time instead of saving
            // up time for steps of its own.
            world.dynamics.stepSimulation(SUBSTEP, 0);
            // Gathering after each substep also catches a touch that ends within the fixed step. A
            // lasting touch is added several times.
            AddCollisions(collisions);
        }
    }

    std::optional<RayHit> Cast(Ray ray, float length, LayerMask mask) const override {
        struct Nearest : btCollisionWorld::ClosestRayResultCallback {
            using ClosestRayResultCallback::ClosestRayResultCallback;
            LayerMask mask = 0;

            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return !ColliderOf(proxy).isTrigger && (mask & MaskOf(ColliderOf(proxy).layer));
            }
        } nearest{ToBullet(ray.origin), ToBullet(ray.At(length))};
        nearest.mask = mask;
        world.dynamics.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
        if (!nearest.hasHit()) return {};
        // The fraction runs from 0 to 1 along the ray: 0.25 of a length of 20 is a distance of 5.
        const float distance = nearest.m_closestHitFraction * length;
        return RayHit{ColliderOf(nearest.m_collisionObject), ray.At(distance), distance};
    }

    void Hold(const HingeJoint& joint, Body& turning, Body* base) override {
        auto hinge = std::ranges::find(world.hinges, &joint, &World::Hinge::joint);
        if (hinge == world.hinges.end()) {
            const auto rigid = [](Body& body) -> btRigidBody& {
                return static_cast<BulletBody&>(body).Rigid();
            };
            // Bullet's shared fixed body stands in for the world when there is no base.
            btRigidBody& holder = base ? rigid(*base) : btTypedConstraint::getFixedBody();
            hinge = world.hinges.insert(hinge, {&joint, MakeHinge(joint, rigid(turning), holder)});
            // The `true` stops the two linked bodies from colliding with each other.
            world.dynamics.addConstraint(hinge->constraint.get(), true);
        }
        hinge->held = true;
        Drive(*hinge->constraint, joint);
    }

private:
    void AddCollisions(std::vector<Contact>& collisions) {
        for (int i = 0; i < world.dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *world.dispatcher.getManifoldByIndexInternal(i);
            for (int k = 0; k < manifold.getNumContacts(); ++k) {
                // A manifold outlives a step and can hold points that have come apart, so the
                // distance decides. One near point is enough to report the pair.
                if (manifold.getContactPoint(k).getDistance() > TOUCH_DISTANCE) continue;
                collisions.push_back({ColliderOf(manifold.getBody0()), ColliderOf(manifold.getBody1())});
                break;
            }
        }
    }

    World world;
};

}  // namespace

std::unique_ptr<SolidSimulation> SolidSimulation::Make() {
    return std::make_unique<BulletSimulation>();
}

}  // namespace engine
