/*
 * Runs flat physics on Box2D. Each collider created here gets a body with a single fixture, which
 * carries the collider's address so that contacts and queries lead back to it. Box2D knows only a
 * plane, so the depth and tilt last set are kept aside and put back when the state is read. A step
 * appends the touching pairs to the caller's list, while overlap and point queries share one box
 * search followed by an exact test.
 */
#include <box2d/box2d.h>

#include "engine/core/clock.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// Relies on `AddFixture` having stored the address, and on the collider living as long as its
// fixture.
Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// The colliders of the fixtures near `bounds` that pass `test`.
std::vector<Collider*> Query(const b2World& world, b2AABB bounds, std::function<bool(b2Fixture&)> test) {
    struct Collector : b2QueryCallback {
        std::function<bool(b2Fixture&)> test;
        std::vector<Collider*> found;

        bool ReportFixture(b2Fixture* fixture) override {
            if (test(*fixture)) found.push_back(&ColliderOf(*fixture));
            // True asks Box2D to go on with the search; false would end it at the first fixture.
            return true;
        }
    } collector;
    collector.test = std::move(test);
    // Box2D searches with enlarged boxes, so it also reports fixtures that are merely near. The
    // test has to decide.
    world.QueryAABB(&collector, bounds);
    return std::move(collector.found);
}

class Box2dBody : public Body {
public:
    Box2dBody(b2World& world, Collider& collider, const BodyPlan& bodyPlan) : Body(bodyPlan) {
        b2BodyDef definition;
        if (plan.dynamics) {
            definition.type = b2_dynamicBody;
            definition.gravityScale = plan.dynamics->gravityScale;
            definition.linearDamping = plan.dynamics->drag;
            definition.angularDamping = plan.dynamics->angularDrag;
            definition.fixedRotation = plan.dynamics->freezeRotation.z;
        }
        // The body starts at the origin and unturned, until `SetState` places it. Without dynamics
        // it keeps the definition's default type, which is static.
        body = world.CreateBody(&definition);
        AddFixture(collider);
    }
    // Reaches the world through the body, so bodies must be destroyed before their simulation.
    ~Box2dBody() override { body->GetWorld()->DestroyBody(body); }

    // Only the turn since `SetState` is laid over the given rotation, which keeps its tilt. If the
    // angle was set as 0.5 and is now 0.7, the given rotation is turned by 0.2.
    BodyState State() const override {
        return {{body->GetPosition().x, body->GetPosition().y, given.position.z},
                glm::angleAxis(body->GetAngle() - givenAngle, FORWARD) * given.rotation,
                {body->GetLinearVelocity().x, body->GetLinearVelocity().y, 0},
                FORWARD * body->GetAngularVelocity()};
    }

    void SetState(const BodyState& state) override {
        const Vec3 right = state.rotation * RIGHT;
        given = state;
        // The angle in the plane is where the object's right side points: a quarter turn that
        // brings it to (0, 1) gives half of pi.
        givenAngle = std::atan2(right.y, right.x);
        body->SetTransform({state.position.x, state.position.y}, givenAngle);
        body->SetLinearVelocity({state.velocity.x, state.velocity.y});
        // Fixed rotation in Box2D only keeps forces from turning a body; a spin set directly would
        // still turn it.
        body->SetAngularVelocity(body->IsFixedRotation() ? 0 : state.angularVelocity.z);
    }

    std::vector<Collider*> Overlapping() override {
        // The first fixture is the whole shape, as the constructor adds just one.
        const b2Fixture& own = *body->GetFixtureList();
        return Query(*body->GetWorld(), own.GetAABB(0), [&](b2Fixture& other) {
            return b2TestOverlap(own.GetShape(), 0, other.GetShape(), 0, body->GetTransform(),
                                 other.GetBody()->GetTransform());
        });
    }

private:
    void AddFixture(Collider& collider) {
        b2CircleShape circle;
        circle.m_radius = plan.size.x / 2;
        // Box2D puts a skin round a polygon; with it, the box has the size that was asked for.
        const Vec2 half = glm::max(Vec2{plan.size} / 2.f - b2_polygonRadius, b2_linearSlop);
        b2PolygonShape box;
        box.SetAsBox(half.x, half.y);

        const float area = plan.round ? PI * circle.m_radius * circle.m_radius : 4 * half.x * half.y;
        b2FixtureDef fixture;
        fixture.shape = plan.round ? static_cast<b2Shape*>(&circle) : &box;
        // Box2D works mass out as density times area, so dividing here gives back the mass asked
        // for. Halves of 1 and 0.5 make an area of 2; a mass of 6 then needs a density of 3.
        fixture.density = plan.dynamics ? plan.dynamics->mass / area : 0;
        fixture.friction = plan.friction;
        fixture.restitution = plan.bounciness;
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        // Box2D copies the shape, so the local circle and box may go out of scope afterwards.
        body->CreateFixture(&fixture);
    }

    b2Body* body = nullptr;
    /// The last state set, for the depth and the tilt that a flat world does not know.
    BodyState given;
    float givenAngle = 0;
};

class Box2dSimulation : public FlatSimulation, private b2ContactFilter {
public:
    Box2dSimulation() {
        // `SetTransform` wakes no body, so a sleeping one could hang in the air once its support
        // was moved away.
        world.SetAllowSleeping(false);
        world.SetContactFilter(this);
    }

    std::unique_ptr<Body> Create(Collider& collider, const BodyPlan& plan) override {
        return std::make_unique<Box2dBody>(world, collider, plan);
    }

    void Step(std::vector<Contact>& collisions) override {
        if (world.GetBodyCount() == 0) return;
        world.Step(Clock::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (b2Contact* each = world.GetContactList(); each; each = each->GetNext()) {
            // The list also holds pairs of which only the enlarged boxes overlap.
            if (!each->IsTouching()) continue;
            collisions.push_back({ColliderOf(*each->GetFixtureA()), ColliderOf(*each->GetFixtureB())});
        }
    }

    std::vector<Collider*> At(Vec2 point) const override {
        const b2Vec2 place{point.x, point.y};
        // The search box has no extent, and `TestPoint` then checks the true shape, so a circle is
        // not hit at the corners of its box.
        return Query(world, {place, place}, [&](b2Fixture& fixture) { return fixture.TestPoint(place); });
    }

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return Blocks(ColliderOf(*a), ColliderOf(*b)); }

    b2World world{{0, -GRAVITY}};
};

}  // namespace

std::unique_ptr<FlatSimulation> FlatSimulation::Make() {
    return std::make_unique<Box2dSimulation>();
}

}  // namespace engine
