/*
 * Sends Kiro on whole journeys through the home world and checks where he arrives, what carried
 * him and which ambient loop plays. StartAt comes first, as it starts the app at a place and
 * fetches the controller that the other helpers read. Go holds a drag until a condition is met,
 * and UntilFree waits out the rides, during which Kiro is not free to walk. A test that loads the
 * scene again has to fetch the controller again.
 */
#include "support/app_test.h"
#include "world/rides/aufzug_underground.h"
#include "world/scenes/layout.h"

namespace kiro::world {
namespace {

using namespace layout;

constexpr float EAST = 1;
constexpr float WEST = -1;

/// Journeys through the home world, by drags and taps alone.
class Travel : public AppTest {
protected:
    void StartAt(float x, ReturnPosition::Level level = ReturnPosition::Level::SURFACE) {
        Start("StartScene", [=] { ReturnPosition::ReturnTo(x, level); });
        driver->frameTime = 1.f / 30;
        driver->UntilIdle();
        driver->UntilTarget("ToggleShowNavigation");
        kiro = The<KiroInputController>();
    }

    Vec3 Where() const { return kiro->Owner().Position(); }

    /// Holds a long drag until he has got somewhere.
    void Go(float direction, const std::string& where, const std::function<bool()>& arrived) {
        constexpr Vec2 GROUND{640, 690};
        driver->Down(0, GROUND);
        // The finger moves once and then stays down, at x 1040 for east or 240 for west, so he
        // keeps walking until the release.
        driver->Move(0, GROUND + Vec2{400 * direction, 0});
        driver->Until(where, arrived, 90);
        driver->Up(0);
    }
    void GoPast(float direction, float x) {
        // The world is a ring, so being beyond x is not enough. Going east to 100 from 150 gives a
        // difference of 50, which has the right sign but is too far, and the drag goes on until he
        // comes round to x.
        Go(direction, fmt::format("x {}", x),
           [&] { return (Where().x - x) * direction > 0 && std::abs(Where().x - x) < 20; });
    }
    void UntilFree() {
        driver->Until(
            "Kiro is free", [&] { return kiro->IsFree(); }, 30);
    }
    static const std::string& Loop() {
        return The<AmbientSoundManager>().Owner().Get<AudioSource>().clip.Name();
    }

    Ref<KiroInputController> kiro;
};

TEST_F(Travel, OnceRoundTheWorldInEachDirection) {
    StartAt(0);
    for (float direction : {EAST, WEST}) {
        float walked = 0;
        float last = Where().x;
        bool jumped = false, sailed = false;
        Go(direction, "home again", [&] {
            // At the seam x jumps by the world's length, and the remainder takes that out. With a
            // length of 220, a step from 219.9 to 0.1 is -219.8 and becomes 0.2. The exchange also
            // makes last the current x for the lines below.
            const float step = std::remainder(Where().x - std::exchange(last, Where().x), WORLD.Length());
            EXPECT_LT(std::abs(step), 1) << "at " << last;
            // Westward steps are negative, so the direction turns progress either way into a
            // growing distance.
            walked += step * direction;
            // Both flags latch, because the ramp and the boat are long behind him when the round
            // ends.
            jumped |= SKATE_RAMP.Contains(last) && Where().y > SURFACE_Y + 3;
            sailed |= kiro->Owner().Parent()->name == "Boot" && std::abs(last - SEA.Centre()) < 1;
            return walked > WORLD.Length();
        });
        EXPECT_TRUE(jumped);
        EXPECT_TRUE(sailed);
        EXPECT_NEAR(Where().x, 0, 1);
        EXPECT_EQ(Where().y, SURFACE_Y);
        EXPECT_TRUE(kiro->kiroRenderer->visible);
        EXPECT_FALSE(kiro->IsOnSkateboard());
        EXPECT_EQ(Loop(), "world/ambient/wiese");
    }
}

TEST_F(Travel, DownTheLiftThroughTheSeaUpInTheBubbleAndAcrossByBoat) {
    StartAt(181);
    driver->Wait(2);
    driver->Tap("Activate");
    EXPECT_TRUE(kiro->IsFree()) << "the switch works only from inside";
    GoPast(EAST, LIFT_X - 0.5f);
    driver->Tap("Activate");
    UntilFree();
    EXPECT_EQ(Where(), Vec3(LIFT_X - 4, LOWER_Y, 0));
    EXPECT_EQ(Loop(), "world/ambient/unterdererde");

    GoPast(WEST, SEA.Centre());
    EXPECT_TRUE(kiro->IsUnderwater());
    EXPECT_EQ(Loop(), "world/ambient/unterwasser");
    // He stops being free as soon as something else takes over his movement, which marks the start
    // of a ride.
    Go(WEST, "the shell", [&] { return !kiro->IsFree(); });
    UntilFree();
    EXPECT_EQ(Where(), Vec3(WEST_LANDING_X, SURFACE_Y, 0));
    EXPECT_FALSE(kiro->IsUnderwater());

    Go(EAST, "the boat", [&] { return !kiro->IsFree(); });
    UntilFree();
    EXPECT_EQ(Where(), Vec3(EAST_LANDING_X, SURFACE_Y, 0));
}

TEST_F(Travel, TheLiftsSwitchWorksFromAnywhereInTheCabinAndNowhereElse) {
    // Offsets from the lift's centre, each with whether the switch should start a ride from there.
    const std::pair<float, bool> cases[]{{-2.4f, false}, {-1.2f, true}, {-0.6f, true}, {0, true},
                                         {0.6f, true},   {1.2f, true},  {4.5f, false}};
    for (const auto& [offset, rides] : cases) {
        SCOPED_TRACE(offset);
        StartAt(LIFT_X + offset);
        driver->Wait(1);
        driver->Tap("Activate");
        EXPECT_NE(kiro->IsFree(), rides);
    }
}

TEST_F(Travel, ASwipeOverTheOpenPanelDoesNotSteerTheBoat) {
    StartAt(WEST_LANDING_X - 2);
    Go(EAST, "the boat", [&] { return !kiro->IsFree(); });
    driver->Wait(3);
    // The finger goes down on the open panel and swipes 800 to the left. It stays down for the
    // checks below, where steering would show as x no longer growing.
    Play("tap ToggleShowNavigation\n until target OpenFilme\n down 0 1100 400\n move 0 300 400");
    float x = Where().x;
    for (int second = 0; second < 3; ++second) {
        driver->Wait(1);
        EXPECT_GT(Where().x, x) << "he sails on east";
        x = Where().x;
    }
    driver->Up(0);
}

TEST_F(Travel, FromBelowTheLiftStartsByItselfAndStaysUpForTheNextScene) {
    StartAt(180, ReturnPosition::Level::UNDER_GROUND);
    Go(EAST, "the lift", [&] { return !kiro->IsFree(); });
    UntilFree();
    EXPECT_EQ(Where(), Vec3(LIFT_X, SURFACE_Y, 0));

    // His return position is still the one in the shaft, below a lift that is up.
    Stage::Get().Reload();
    driver->Wait(1);
    // The reload replaced the scene, so the old controller must not be used any more.
    kiro = The<KiroInputController>();
    UntilFree();
    EXPECT_EQ(Where(), Vec3(LIFT_X, SURFACE_Y, 0));
    EXPECT_TRUE(*AufzugUnderground::isActivated);
}

TEST_F(Travel, TheBusStopWaitsWhileTheRampHasKiro) {
    StartAt(70);
    Go(EAST, "the ramp", [&] { return !kiro->IsFree(); });
    driver->TapWhenThere("WeltallEntry");
    UntilFree();
    EXPECT_EQ(Where(), Vec3(SKATE_RAMP.east + 5, SURFACE_Y, 0));
    // Leaves time for a late effect of the tap made on the ramp, which would show as a change of
    // scene.
    driver->Wait(11);
    EXPECT_EQ(driver->Scene(), "StartScene");
}

TEST_F(Travel, ToSpaceAndBack) {
    StartAt(85.5f);
    // The until lines hold back the next taps until the new scene and its target are there.
    Play(R"(tap WeltallEntry
            wait 1
            tap WeltallEntry
            until scene WeltallScene
            until target Erde
            drag 640 600 1200 600 0.2 14
            tap Erde
            tap Erde
            until scene StartScene
            wait 0.1)");
    // He set out from 85.5, so 87 shows that the way back sets his place and does not restore the
    // old one.
    EXPECT_EQ(The<KiroInputController>().Owner().Position(), Vec3(87, SURFACE_Y, 0));
}

}  // namespace
}  // namespace kiro::world
