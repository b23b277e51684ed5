/*
 * Drives two physics prototypes by touch and reads the results straight from their bodies and
 * joints, mostly as bounds because the simulation decides the exact figures.
 */
#include "prototypes/bike_controller.h"
#include "prototypes/dodging.h"
#include "support/app_test.h"

namespace kiro::prototypes {
namespace {

using namespace engine;
using PhysicsPrototypes = AppTest;

TEST_F(PhysicsPrototypes, TapsPushThePlayerAndItsSwordDestroysTheEnemyThatHomesIn) {
    Start("DodgingPrototype");
    driver->Frames(2);
    const Object& player = The<OHPlayerController>().Owner();
    // A Ref and not a plain reference, since it turns false once the enemy is destroyed, which the
    // end of the test waits for.
    const Ref<Object> enemy = The<OHEnemy>().Owner();
    EXPECT_NEAR(enemy->Position().y, 5, 0.1f);

    Play("tap 200 300\nwait 2");
    const float left = player.Position().x;
    EXPECT_LT(left, -2);
    EXPECT_NEAR(player.Forward().z, -1, 0.01f);
    Play("tap 640 300\nwait 1");
    EXPECT_GT(player.Position().x, left + 2);

    // The enemy may have met the sword already; if not, it is set down close by to shorten its
    // way.
    if (enemy) enemy->SetPosition(player.Position() + Vec3{4, 1, 0});
    driver->Until(
        "the enemy's end", [&] { return !enemy; }, 3);
}

TEST_F(PhysicsPrototypes, HoldingBuildsUpTheMotorsForceAndEachPressStartsAnew) {
    Start("MotorTest");
    const auto& bike = The<BikeController>();
    const auto& wheel = bike.Owner().Get<Rigidbody>();
    Play("down 0 640 300\nwait 1");
    EXPECT_NEAR(bike.joint->motor.force, bike.acceleration * bike.acceleration, 0.3f);
    driver->Wait(3);
    // The exact comparison shows that the force stops at `power` and does not overshoot it,
    // however long the press lasts.
    EXPECT_EQ(bike.joint->motor.force, bike.power);
    EXPECT_LT(wheel.angularVelocity.z, -500);

    Play("up 0\nwait 5\ndown 0 640 300");
    EXPECT_LT(bike.joint->motor.force, 1);
    EXPECT_GT(wheel.angularVelocity.z, -100);
}

}  // namespace
}  // namespace kiro::prototypes
