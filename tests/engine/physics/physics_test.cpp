/*
 * Steps a small physics world frame by frame and checks where bodies end up, what rays and points
 * hit, and which contacts are reported. Objects are made through Box, Zone and Walker, each with a
 * Recorder that notes what its collider meets. Run drives the clock, the stage and the fixed steps
 * in the order of a frame. Many tests run twice, with flat and with solid colliders, and must give
 * the same result in both.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Enter and exit events go into one list, so that a test can check their order across kinds. Stays
// are only counted, as they repeat for as long as a contact lasts.
class Recorder : public Component, public ContactListener {
public:
    std::vector<std::string> heard;
    int stays = 0;

    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Owner().name); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().name); }
    void OnCollisionEnter(Collider& other) override { heard.push_back("hit " + other.Owner().name); }
    void OnCollisionExit(Collider& other) override { heard.push_back("part " + other.Owner().name); }
};

class PhysicsTest : public testing::Test {
protected:
    // Turns seconds into whole frames at 60 a second, so 0.1 gives 6. Rounding keeps a product
    // just below a whole number from losing a frame. New components start before the physics
    // steps, and the frame is finished after them.
    void Run(float seconds) {
        for (int frames = std::lround(seconds * 60); frames > 0; --frames) {
            clock.Advance(1.f / 60, false);
            stage.StartNewComponents();
            physics.RunFixedSteps();
            stage.FinishFrame();
        }
    }

    // The test must set flat before its first box, since the collider's kind is chosen here. The
    // casts give both branches one type, as the two Add calls return different ones.
    Object& Box(std::string name, Vec3 position, Vec3 size = Vec3{1}) {
        Object& object = stage.Scene().AddChild(std::move(name), position);
        flat ? static_cast<void>(object.Add<BoxCollider2D>(size))
             : static_cast<void>(object.Add<BoxCollider>(size));
        object.Add<Recorder>();
        return object;
    }

    Object& Zone(std::string name, Vec3 position) {
        Object& zone = Box(std::move(name), position);
        zone.Get<Collider>().isTrigger = true;
        return zone;
    }

    // A kinematic body is not pulled down by gravity, so the walker stays wherever the test puts
    // it.
    Object& Walker(Vec3 position) {
        Object& walker = Box("walker", position);
        walker.Add<Rigidbody>().isKinematic = true;
        return walker;
    }

    // Empties the list as it is read, so the next check sees only what came later. The count of
    // stays is not reset.
    static std::vector<std::string> Heard(Object& object) {
        return std::exchange(object.Get<Recorder>().heard, {});
    }

    bool flat = false;
    Clock clock;
    Physics physics;
    Stage stage;
};

class FlatAndSolidTest : public PhysicsTest, public testing::WithParamInterface<bool> {
    // SetUp runs before the test body, so each box made there already has the right kind of
    // collider.
    void SetUp() override { flat = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Physics, FlatAndSolidTest, testing::Bool(),
                         [](const auto& each) { return each.param ? "Flat" : "Solid"; });

TEST_P(FlatAndSolidTest, ABodyLandsRestsAndJumpsAsHighAsItsImpulseSays) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    Object& crate = Box("crate", {0, 2, 0});
    // Raises the collider by half its height, so that its underside is at the object's own
    // position. The ground's top is at -0.5 + 0.5 = 0, and the crate therefore rests at y = 0.
    crate.Get<Collider>().centre.y = 0.5f;
    auto& body = crate.Add<Rigidbody>();
    body.mass = 2;
    body.gravityScale = 2;
    body.freezeRotation = ALL_AXES;
    Run(2);
    EXPECT_NEAR(crate.Position().y, 0, 0.01f);
    EXPECT_THAT(Heard(crate), ElementsAre("hit ground"));

    // An impulse of 2 * GRAVITY on a mass of 2 gives a speed of GRAVITY. Doubled gravity stops
    // that after half a second, at a height of GRAVITY / 4, and the crate is down again after a
    // full second.
    body.AddImpulse(UP * 2.f * GRAVITY);
    Run(0.5f);
    EXPECT_NEAR(crate.Position().y, GRAVITY / 4, 0.12f);
    Run(1);
    EXPECT_THAT(Heard(crate), ElementsAre("part ground", "hit ground"));
}

TEST_P(FlatAndSolidTest, ABodyMovesEvenlyInEveryFrameAndCanBeHeldAndPutElsewhere) {
    Object& crate = Box("crate", {0, 0, 3});
    auto& body = crate.Add<Rigidbody>();
    body.velocity.x = 6;
    Run(0.1f);
    // At 6 units a second and 60 frames a second, each frame must show a move of 0.1, however many
    // fixed steps fall into it.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.Position().x;
        Run(1.f / 60);
        EXPECT_NEAR(crate.Position().x - before, 0.1f, 0.001f);
    }
    EXPECT_EQ(crate.Position().z, 3);

    body.isKinematic = true;
    body.velocity = {};
    crate.SetPosition({5, 5, 0});
    Run(0.5f);
    EXPECT_EQ(crate.Position(), Vec3(5, 5, 0));
    body.isKinematic = false;
    Run(1);
    // Free fall for one second covers GRAVITY / 2. The tolerance leaves room for the error of
    // stepping.
    EXPECT_NEAR(crate.Position().y, 5 - GRAVITY / 2, 0.3f);
}

TEST_P(FlatAndSolidTest, ABodyMovedByHandLeavesOneZoneBeforeItEntersTheNext) {
    // The walker reaches from y = -1 to 0, so it touches this zone but not the overlapping one,
    // which begins at 0.4. The two zones do overlap each other, yet neither has a body, and so
    // neither reports the other.
    Object& first = Zone("first", {0, 0, 0});
    Zone("overlapping", {0, 0.9f, 0});
    Zone("second", {5, 0, 0});
    Object& walker = Walker({0, -0.5f, 0});
    Run(0.2f);
    walker.localPosition.x = 5;
    Run(0.1f);
    EXPECT_THAT(Heard(walker), ElementsAre("enter first", "exit first", "enter second"));
    EXPECT_THAT(Heard(first), ElementsAre("enter walker", "exit walker"));
    EXPECT_NEAR(first.Get<Recorder>().stays, 9, 1);
}

TEST_P(FlatAndSolidTest, AContactEndsHoweverTheOtherSideGoes) {
    // The walker's left side is at 0.3 and the zone's right side at 0.5. Scaled to 0.1 the zone
    // ends at 0.05, which parts them. Zones of earlier rounds may remain in the scene, but must
    // not be heard again.
    const std::vector<std::function<void(Object&)>> ways = {
        [](Object& zone) { zone.SetActive(false); },
        [](Object& zone) { zone.Get<Collider>().SetEnabled(false); },
        [](Object& zone) { zone.Get<Collider>().mask = MaskOf(3); },
        [](Object& zone) { zone.SetScale(0.1f); },
        [](Object& zone) { zone.Destroy(); },
    };
    Object& walker = Walker({0.8f, 0, 0});
    for (const auto& go : ways) {
        Object& zone = Zone("zone", {});
        Run(0.1f);
        go(zone);
        Run(0.1f);
        EXPECT_THAT(Heard(walker), ElementsAre("enter zone", "exit zone"));
    }
}

TEST_P(FlatAndSolidTest, ABodyFallsThroughTriggersAndMaskedLayers) {
    Zone("zone", {0, -2, 0});
    Box("ghost", {0, -4, 0}).Get<Collider>().layer = 2;
    Object& crate = Box("crate", {});
    // Only the crate's mask leaves out layer 2. The ghost's own mask is untouched, so one side is
    // enough to prevent the contact.
    crate.Get<Collider>().mask = ~MaskOf(2);
    crate.Add<Rigidbody>();
    Run(1.5f);
    EXPECT_LT(crate.Position().y, -9);
    EXPECT_THAT(Heard(crate), ElementsAre("enter zone", "exit zone"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestBlockingColliderWithinItsLengthAndMask) {
    // This box contains the start of the ray, and the ray must ignore it. The zone in front is a
    // trigger and does not block either. The near box begins at 3 - 0.5 = 2.5, just beyond the
    // first length of 2.4.
    Box("around", {0.2f, 0.4f, 0.1f});
    Zone("zone", {0, 0, 1.5f});
    Box("near", {0, 0, 3});
    Box("far", {0, 0, 6}).Get<Collider>().layer = 1;
    const Ray ray{{}, FORWARD};
    EXPECT_FALSE(physics.Raycast(ray, 2.4f));
    EXPECT_EQ(physics.Raycast(ray, 20).value().collider->Owner().name, "near");
    EXPECT_NEAR(physics.Raycast(ray, 20, MaskOf(1)).value().distance, 5.5f, 0.01f);
}

TEST_F(PhysicsTest, APointFindsTheTurnedColliderNearestTheViewer) {
    flat = true;
    Box("behind", {0, 0, 1}, {10, 10, 0});
    // Turned by 90 degrees, the bar reaches 2 up and down but only 0.5 to each side. The point at
    // y = 1.8 hits it, while the one at x = 1.8 finds the larger box behind.
    Box("bar", {}, {4, 1, 0}).SetAngle(90);
    EXPECT_EQ(physics.ColliderAt({0, 1.8f})->Owner().name, "bar");
    EXPECT_EQ(physics.ColliderAt({1.8f, 0})->Owner().name, "behind");
    EXPECT_EQ(physics.ColliderAt({6, 0}), nullptr);
}

TEST_F(PhysicsTest, AHingeHoldsItsWheelAndTheMotorTurnsItOnlyWithForce) {
    Object& wheel = Box("wheel", {1, 2, 3});
    auto& body = wheel.Add<Rigidbody>();
    auto& joint = wheel.Add<HingeJoint>();
    joint.useMotor = true;
    // The motor has a target speed but no force yet, so the wheel must not turn.
    joint.motor = {.targetVelocity = 180, .freeSpin = true};
    Run(0.5f);
    EXPECT_NEAR(body.angularVelocity.x, 0, 0.1f);

    joint.motor.force = 5;
    Run(1);
    EXPECT_NEAR(body.angularVelocity.x, 180, 1);
    // With free spin the motor does not brake: a lower target leaves the wheel at its 180.
    joint.motor.targetVelocity = 90;
    Run(0.5f);
    EXPECT_NEAR(body.angularVelocity.x, 180, 1);
    EXPECT_LT(glm::distance(wheel.Position(), {1, 2, 3}), 0.01f);
}

}  // namespace
}  // namespace engine
