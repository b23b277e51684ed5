/*
 * Taps the movable extras of the home world through the test driver and checks how they react,
 * what a second tap does and how they settle. Each test first calls Visit, which builds the scene
 * at an x and a level, then taps by name or position, lets time pass and reads the state of the
 * component itself. Visit replaces the scene, so references into it are fetched again afterwards;
 * what still holds then was kept outside the scene.
 */
#include "world/gimmicks/animals.h"
#include "world/gimmicks/ballon.h"
#include "world/gimmicks/bird_manager.h"
#include "world/gimmicks/lampe_underground.h"
#include "world/gimmicks/leuchtturm.h"
#include "world/gimmicks/uhr.h"
#include "world/gimmicks/windrad.h"
#include "world/gimmicks/zeppelin.h"
#include "world/home_world_test.h"
#include "world/scenery/critter.h"

namespace kiro::world {
namespace {

using Gimmicks = HomeWorldTest;

TEST_F(Gimmicks, AnimatedOnesIgnoreTapsWhileBusyAndComeBack) {
    struct Case {
        const char* name;
        float x;
        Level level;
        // Counted from the second tap: the elephant has 0.5 + 1.9 = 2.4 seconds from the first one
        // to be back at rest.
        float busySeconds;
    };
    for (const Case& each :
         {Case{"ElefantAufBerg", 46, Level::SURFACE, 1.9f}, Case{"Strandkorb", 168, Level::SURFACE, 1.8f},
          Case{"Fledermaus", 169, Level::UNDER_GROUND, 3.6f}}) {
        SCOPED_TRACE(each.name);
        Visit(each.x, each.level);
        const Animator& animator =
            *Stage::Get().Scene().FindNamed(each.name)->Get<AnimatedGimmick>().animator;
        // A copy, so it keeps the resting state's name while the animator moves on.
        const std::string rest = animator.State();
        driver->Tap(each.name);
        driver->Wait(0.5f);
        driver->Tap(each.name);
        // Had the second tap restarted the animation, this time would be close to zero.
        EXPECT_GT(animator.StateTime(), 0.5f);
        driver->Wait(each.busySeconds);
        EXPECT_EQ(animator.State(), rest);
        driver->Tap(each.name);
        EXPECT_NE(animator.State(), rest);
    }
}

TEST_F(Gimmicks, TheScenerysAnimalsAndVehiclesAnswerATapAndThenGoOnAsBefore) {
    // By the cinema: the popcorn cart, the pond's frog, the snail and the mole; the pasture; the town.
    for (const float x : {2.f, 32.f, 68.f}) {
        SCOPED_TRACE(x);
        Visit(x);
        // The cows begin to move a moment after the others.
        driver->Wait(1);
        // Searches the scene anew on each call, so it reports who is answering at that moment.
        const auto answering = [] {
            std::vector<const Critter*> busy;
            for (const Critter* critter : Stage::Get().Scene().FindAllBelow<Critter>())
                if (critter->animator->State() == "Answer") busy.push_back(critter);
            return busy;
        };
        const auto count = std::ssize(driver->Targets("Critter"));
        EXPECT_GE(count, 2);
        // Some of them move, so each is looked up when it is tapped.
        for (int index = 0; index < count; ++index) {
            SCOPED_TRACE(index);
            driver->Tap("Critter", index);
            // Exactly one: a tap must not set off a neighbour. This count also relies on the
            // previous critter having finished within its two seconds.
            EXPECT_EQ(answering().size(), 1u);
            driver->Wait(2);
            EXPECT_THAT(answering(), testing::IsEmpty());
        }
    }
}

TEST_F(Gimmicks, TheBalloonSpeedsUpAndSlowsDown) {
    Visit(28);
    Play("tap Ballon\nwait 1\ntap Ballon");
    EXPECT_NEAR(The<Ballon>().animator->speed, 6.6f, 0.1f);
    driver->Wait(4);
    // Compared exactly, since the speed has to land on 1 and not merely approach it.
    EXPECT_EQ(The<Ballon>().animator->speed, 1);
}

TEST_F(Gimmicks, TheSameFlockFliesAgainOnceItHasArrived) {
    Visit(8);
    const auto flying = [] {
        const auto birds = The<BirdManager>().Owner().Children();
        return std::ranges::count_if(birds, [](Object* bird) {
            return bird->Active() && bird->localPosition.x > 2 && bird->Find<Animator>();
        });
    };
    for (int flight = 0; flight < 2; ++flight) {
        Play("tap BirdManager\nwait 4");
        // Ten in the second round too, not twenty: the same birds are used again.
        EXPECT_EQ(flying(), 10);
        Play("tap BirdManager\nwait 5.2");
        EXPECT_EQ(flying(), 0);
    }
}

TEST_F(Gimmicks, TheClockShowsTheTimeAlsoAfterASpin) {
    date = DateTime{2023, 5, 4, 13, 30};
    Visit(60);
    const Uhr& clock = The<Uhr>();
    // Angles grow anticlockwise. At 13:30 the small hand is 1.5 hours, or 45 degrees, past the
    // top, so 360 - 45 = 315.
    EXPECT_NEAR(clock.kleinerZeiger->Angle(), 315, 0.1f);
    EXPECT_NEAR(clock.grosserZeiger->Angle(), 180, 0.1f);
    Play("tap Uhr\nwait 0.7\ntap Uhr\nwait 1");
    EXPECT_NEAR(clock.kleinerZeiger->Angle(), 316, 0.1f);
    driver->Wait(60);
    // A minute later the large hand stands at 31 minutes, 186 degrees clockwise, and 360 - 186 =
    // 174.
    EXPECT_NEAR(clock.grosserZeiger->Angle(), 174, 0.1f);
}

TEST_F(Gimmicks, AWindWheelWhirlsUntilAMomentAfterTheLastTap) {
    Visit(31);
    const Windrad& wheel = The<Windrad>();
    const Vec2 hub = drive::Driver::Flipped(Camera::Main()->WorldToScreen(wheel.Owner().Position()));
    for (int tap = 0; tap < 3; ++tap) {
        driver->Tap(hub);
        driver->Wait(0.4f);
        EXPECT_GE(wheel.speed, 450);
    }
    driver->Wait(0.3f);
    EXPECT_THAT(wheel.speed, testing::AnyOf(50, 55, 60));
}

TEST_F(Gimmicks, TheZeppelinLeavesLeftAndReturnsFromTheRight) {
    Visit(140);
    // A reference to the live position, so each check below reads where the zeppelin is by then.
    const Vec3& position = The<Zeppelin>().Owner().localPosition;
    Play("tap Zeppelin\nwait 1.7");
    EXPECT_LT(position.x, -20);
    driver->Wait(0.5f);
    EXPECT_GT(position.x, 20);
    driver->Wait(2);
    EXPECT_EQ(position, Vec3{0});
}

TEST_F(Gimmicks, AFishGrowsAndShrinks) {
    Visit(142, Level::UNDER_WATER);
    const auto widest = [&] {
        // Compares heights, and asks the driver again each time because the fish change size and
        // place.
        return std::ranges::max(driver->Targets("Fish"), {}, [](const auto& fish) { return fish.size.y; });
    };
    const float small = widest().size.y;
    Play("tap Fish\nwait 1.2");
    EXPECT_GT(widest().size.y, 1.5f * small);
    driver->Tap(widest().centre);
    driver->Wait(1.2f);
    EXPECT_NEAR(widest().size.y, small, 1);
}

TEST_F(Gimmicks, ATouchDuringTheFlickerLeavesTheLampDarkAndItsStateOutlastsTheScene) {
    Visit(171, Level::UNDER_GROUND);
    // The second tap follows without a wait, so it falls into the flicker that the first one
    // started.
    Play("tap LampeUnderground\ntap LampeUnderground\nwait 1");
    EXPECT_FALSE(The<LampeUnderground>().LampeAn->Active());
    driver->Tap("LampeUnderground");
    Visit(171, Level::UNDER_GROUND);
    EXPECT_TRUE(The<LampeUnderground>().LampeAn->Active());
    EXPECT_FALSE(The<LampeUnderground>().LampeAus->Active());
}

TEST_F(Gimmicks, TheLighthouseGoesThroughItsTopsAndKeepsTheLastOne) {
    Visit(182);
    // One tap more than there are tops: with four, five taps go from index 0 once round and on to
    // 1.
    for (std::size_t tap = 0; tap <= The<Leuchtturm>().deckel.size(); ++tap) driver->Tap("Leuchtturm");
    for (int visit = 0; visit < 2; ++visit) {
        const auto& tops = The<Leuchtturm>().deckel;
        for (std::size_t i = 0; i < tops.size(); ++i) EXPECT_EQ(tops[i]->Active(), i == 1);
        Visit(182);
    }
}

}  // namespace
}  // namespace kiro::world
