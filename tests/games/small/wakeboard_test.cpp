/*
 * Rides wakeboard tracks with simulated fingers and checks that they can be won, that falls are
 * noticed and marked, and that tracks, lengths and monthly wins are kept. Ride is the core: frame
 * by frame it asks SeesObstacle for every player whether an obstacle is within reach, and presses
 * or lifts that player's finger to match, until a fall, the goal or the deadline. A reach of 0
 * never jumps. Ride needs StartRun on the screen and waits for it again at the end, so rides can
 * follow each other. Tests that bring their own track set generatedMap and switch generateNewLevel
 * off before the scene loads.
 */
#include <numeric>

#include "engine/storage/preferences.h"
#include "games/small/wakeboard/contacts.h"
#include "games/small/wakeboard/elefant_motor.h"
#include "games/small/wakeboard/scenes/obstacle_kinds.h"
#include "games/small/wakeboard/track.h"
#include "games/small/wakeboard/wakeboard_level_generator.h"
#include "games/small/wakeboard/wakeboard_player_controler.h"
#include "games/small/wakeboard/wakeboard_progress_bar.h"
#include "games/small/wakeboard/wakeboard_select_menu.h"
#include "support/app_test.h"

namespace kiro::small {
namespace {

/// Units before an obstacle's edge at which a player takes off. The two lie 0.9 seconds apart.
constexpr float EARLY = 6.8f;
// 6.8 - 1.85 = 4.95 units in 0.9 seconds make a speed of 5.5 units a second.
constexpr float LATE = 1.85f;
constexpr float IN_GOOD_TIME = 3.5f;

class Wakeboard : public AppTest {
protected:
    /// A player who holds a finger down while an obstacle is near.
    struct Player {
        // Differs between the players, as both may hold a finger down at once.
        int finger;
        Vec2 pixel;
        Ref<Jumper> jumper;
        // What the driver was last told, so that presses and lifts alternate.
        bool down = false;
    };

    void Choose(const std::string& mode) {
        driver->TapWhenThere(mode);
        driver->UntilTarget("StartRun");
    }

    bool SeesObstacle(const Jumper& jumper, float reach) const {
        const auto& body = jumper.Owner().Get<Collider>();
        return std::ranges::any_of(obstacles, [&](const Obstacle* obstacle) {
            const auto& box = obstacle->Owner().Get<Collider>();
            // Measured from the middle of the body to the near edge of the box: a box 2 wide at 10
            // and a body at 6 leave 10 - 1 - 6 = 3. Once the edge is passed the gap is no longer
            // above 0, and the finger goes up. The layer keeps each player to the obstacles of
            // their own lane.
            const float gap = box.Owner().Position().x - box.size.x / 2 - body.Owner().Position().x;
            return obstacle->IsActive() && box.layer == body.layer && gap > 0 && gap < reach;
        });
    }

    /// Starts the run and plays it to its end. Returns whether that was the goal.
    bool Ride(float reach = IN_GOOD_TIME, int playerCount = 1) {
        auto& rider = The<WakeboardPlayerControler>();
        auto& elephant = The<ElefantMotor>();
        // Collected for each ride, because the track may have been replaced since the last one.
        obstacles = The<WakeboardLevelGenerator>().Owner().FindAllBelow<Obstacle>();
        std::vector<Player> players{{1, {300, 650}, rider}, {2, {1000, 650}, elephant}};
        // With one player the elephant has no finger and never jumps, though its fall still ends
        // the run.
        players.resize(playerCount);

        driver->Tap("StartRun");
        // At 5.5 units a second, a frame brings the player 0.22 units nearer, which is how finely
        // a take-off can be timed.
        driver->frameTime = 1.f / 25;
        // Ends a run that reaches neither a fall nor the goal; it then counts as not won.
        const double deadline = Clock::Get().Time() + 120;
        while (!rider.IsGameOver() && !elephant.IsGameOver() && !rider.IsGameFinished() &&
               Clock::Get().Time() < deadline) {
            for (Player& player : players) {
                // The finger already is where it should be.
                if (player.down == SeesObstacle(*player.jumper, reach)) continue;
                player.down = !player.down;
                player.down ? driver->Down(player.finger, player.pixel) : driver->Up(player.finger);
            }
            driver->Frames();
        }
        // Read before the wait below, during which the game goes on to its next run.
        const bool won = rider.IsGameFinished();
        // A finger held over from one run would not make its player jump in the next.
        for (const Player& player : players) {
            if (player.down) driver->Up(player.finger);
        }
        driver->UntilTarget("StartRun");
        return won;
    }

    static std::vector<int> Track() { return WakeboardLevelGenerator::generatedMap; }
    // Where the mark of the last fall stands on the progress bar; 0 stands for no mark.
    static float LastTry() { return The<WakeboardProgressBar>().lastRun->localPosition.x; }

    std::vector<Obstacle*> obstacles;
};

TEST_F(Wakeboard, EveryObstacleAndEveryFollowUpCanBeTakenEarlyOrLate) {
    std::vector<int> everything(FORCED_OBSTACLE);
    std::iota(everything.begin(), everything.end(), 0);
    // A follow-up is only ever drawn behind the forced obstacle, so each one is ridden as such a
    // pair.
    for (int id = FIRST_FOLLOW_UP; id < std::ssize(RIDER_OBSTACLES); ++id)
        everything.insert(everything.end(), {FORCED_OBSTACLE, id});
    Start("WakeboardMonthlyGameScene", [&] {
        WakeboardLevelGenerator::generateNewLevel = false;
        WakeboardLevelGenerator::generatedMap = everything;
    });
    driver->UntilTarget("StartRun");
    for (int step = 0; step <= 8; ++step) {
        // Nine take-offs from 1.85 to 6.8 units before the edge; step 4 takes off at 4.325.
        const float reach = Lerp(LATE, EARLY, step / 8.f);
        EXPECT_TRUE(Ride(reach)) << reach;
    }
    EXPECT_EQ(Track(), everything);
}

TEST_F(Wakeboard, EveryObstacleStopsWhoDoesNotJump) {
    Start("WakeboardSelectScene");
    WakeboardLevelGenerator::generateNewLevel = false;
    for (int id = 0; id < std::ssize(RIDER_OBSTACLES); ++id) {
        WakeboardLevelGenerator::generatedMap = std::vector{id};
        Stage::Get().Load("WakeboardMonthlyGameScene");
        // Lets the load take effect, as the scene being left has a StartRun of its own.
        driver->Frames();
        driver->UntilTarget("StartRun");
        EXPECT_FALSE(Ride(0)) << id;
        // Ride also returns false at its deadline; the mark proves that there was a fall.
        EXPECT_GT(LastTry(), 0) << id;
    }
}

TEST_F(Wakeboard, TrainingIsWonInEveryLengthOnEverNewTracks) {
    Start("WakeboardSelectScene");
    std::set<std::vector<int>> ridden;
    for (const auto& [tier, length] : {std::pair{0, 8}, {1, 12}, {2, 18}}) {
        driver->TapWhenThere(fmt::format("SetTrackLength:{}", tier));
        Choose("StartTraining");
        for (int round = 0; round < 5; ++round) {
            EXPECT_EQ(std::ssize(Track()), length);
            // insert reports false for a track that has been ridden before.
            EXPECT_TRUE(ridden.insert(Track()).second);
            EXPECT_TRUE(Ride()) << testing::PrintToString(Track());
            Play("tap NewTrack \n wait 1.2");
        }
        driver->Tap("Back");
    }
    // The length chosen last must still be set when the scene is started afresh.
    Start("WakeboardSelectScene");
    driver->UntilText("Lange Strecke");
}

TEST_F(Wakeboard, AFallMarksThePlaceAndRidesTheSameTrackAgain) {
    Start("WakeboardSelectScene");
    Choose("StartTraining");
    const auto track = Track();

    EXPECT_FALSE(Ride(0));
    EXPECT_EQ(Track(), track);
    // Without a jump the fall comes at slot 0, and the whole bar stands for the way to slot 8,
    // just behind the last of the track's eight slots.
    EXPECT_NEAR(LastTry() / The<WakeboardProgressBar>().bar->size.x, SlotX(0) / SlotX(8), 0.02f);

    EXPECT_TRUE(Ride());
    EXPECT_EQ(Track(), track);
    // Reaching the goal takes the mark of the earlier fall away.
    EXPECT_EQ(LastTry(), 0);

    // Sets a mark again, so that the new track has one to remove.
    EXPECT_FALSE(Ride(0));
    Play("tap NewTrack \n wait 1.2");
    EXPECT_NE(Track(), track);
    EXPECT_EQ(LastTry(), 0);
}

TEST_F(Wakeboard, BackJustAfterAFallIsNotOvertakenByTheNextRun) {
    Start("WakeboardMonthlyGameScene");
    driver->TapWhenThere("StartRun");
    driver->Until("the fall", [] { return The<WakeboardPlayerControler>().IsGameOver(); });
    // Back is tapped while the game is already on its way to the next run, and must still lead to
    // the select scene within two seconds.
    Play("wait 0.7 \n tap Back \n until scene WakeboardSelectScene 2");
}

TEST_F(Wakeboard, NeitherTheTapOnStartNorAFingerHeldFromBeforeMakesKiroJump) {
    Start("WakeboardSelectScene");
    Choose("StartTraining");
    const Object& kiro = The<WakeboardPlayerControler>().Owner();
    const float standing = kiro.Position().y;
    // The height before the start is the measure, with 0.1 units to spare for small movements.
    const auto jumps = [&] { return kiro.Position().y > standing + 0.1f; };
    driver->Tap("StartRun");
    // The finger goes down on the jumping area before the run is under way and stays there.
    driver->Down(3, {300, 650});
    driver->Until("the run", [&] { return kiro.Position().x > 2; });
    EXPECT_FALSE(jumps());
    driver->Up(3);
    // A finger on a control is not one for jumping either.
    driver->Tap("NewTrack");
    driver->Wait(0.3f);
    EXPECT_FALSE(jumps());
}

TEST_F(Wakeboard, TwoPlayersMustBothJump) {
    Start("WakeboardSelectScene");
    Choose("StartMultiplayerTraining");
    // Kiro takes every obstacle here, so it is the elephant's fall that loses the run.
    EXPECT_FALSE(Ride(IN_GOOD_TIME, 1));
    for (float reach : {2.5f, IN_GOOD_TIME, 6.f}) EXPECT_TRUE(Ride(reach, 2)) << reach;
}

TEST_F(Wakeboard, TwelveMonthsAreWonAndEachCountsOnce) {
    std::set<std::vector<int>> ridden;
    for (int month = 1; month <= 12; ++month) {
        // Date and seed are set before Start, so the scene comes up in that month.
        date = DateTime{.year = 2025, .month = month, .day = 15};
        seed = month;
        Start("WakeboardSelectScene");
        driver->UntilTarget("StartMonthlyTrack");
        EXPECT_TRUE(The<WakeboardSelectMenu>().NewMonthlyTrackImage->Enabled());
        // Read before this month's ride, so it counts the months won so far: 0 in January, 11 in
        // December.
        EXPECT_EQ(The<WakeboardSelectMenu>().stars->text, std::to_string(month - 1));
        Choose("StartMonthlyTrack");
        EXPECT_TRUE(ridden.insert(Track()).second);
        EXPECT_TRUE(Ride()) << month;
    }

    // On a monthly track the button brings back a track already ridden, not a new one.
    Play("tap NewTrack \n wait 1.2");
    EXPECT_TRUE(ridden.contains(Track()));
    // The month has been won already, so the goal has no star to give, and the second win leaves
    // the count at 12.
    EXPECT_FALSE(The<WakeboardGoalTrigger>().Star->Active());
    EXPECT_TRUE(Ride());
    Play("tap Back \n until target StartMonthlyTrack");
    EXPECT_FALSE(The<WakeboardSelectMenu>().NewMonthlyTrackImage->Enabled());
    EXPECT_EQ(The<WakeboardSelectMenu>().stars->text, "12");
    // The key ends in year and month, the month without a leading zero.
    EXPECT_EQ(Preferences::Get().GetInt("wb_mo_fi_2025_5"), 1);
}

}  // namespace
}  // namespace kiro::small
