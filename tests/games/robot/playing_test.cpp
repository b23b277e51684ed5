/*
 * Checks the robot game around its programs: how tiles are entered, moved and lit, what a run may
 * and may not do, what stopping undoes, and how the level select answers taps and swipes. The
 * editing tests read both registers back as one text in the letters that Enter() takes, so a
 * program can be compared before and after each step. Most tests enter a level through Open(),
 * which also dismisses its hints. Tiles stay in the registers when a run ends, so a later Run() in
 * the same test adds to the earlier program.
 */
#include "app/frame/menu_sound_manager.h"
#include "engine/graphics/mesh_renderer.h"
#include "games/robot/coin_manager.h"
#include "games/robot/crystal.h"
#include "games/robot/level_select.h"
#include "games/robot/robot_test.h"

namespace kiro::robot {
namespace {

using enum Order;
using testing::ElementsAre;

class RobotEditing : public RobotTest {
protected:
    /// A letter for each slot, as `Enter` takes them; a dot for an empty one.
    static std::string Registers() {
        std::string text;
        for (const auto& reg : The<DizoZodoMenu>().Register) {
            if (!text.empty()) text += ':';
            for (const Object* slot : reg->Children()) {
                const auto* tile = slot->Get<RBRegisterEntrySlot>().item();
                // The register type serves as an index into the letters, and an empty slot takes
                // index 0, the dot. A colon separates the registers, so "F.L..:...." means five
                // slots in the main one and four in the function.
                text += ".FBLRJ1U"[tile ? static_cast<int>(tile->GetRegisterType()) : 0];
            }
        }
        return text;
    }

    static Vec2 Slot(int reg, int index) {
        return drive::Driver::Flipped(
            Canvas::ToPixel(The<DizoZodoMenu>().Register[reg]->Child(index).Position()));
    }
};

TEST_F(RobotEditing, ANewTileTakesTheFirstOfTheLastEmptySlotsOrIsDiscarded) {
    Open(14);
    // Six commands meet five slots, so the U finds no room and is dropped.
    Enter("FBLRJU");
    EXPECT_EQ(Registers(), "FBLRJ:....");
    // Tapping a tile removes it, which leaves "F.L..". The next tile goes to slot 3, where the
    // empty end of the row begins, and not into the gap at slot 1.
    for (const int slot : {1, 3, 4}) driver->Tap(Slot(0, slot));
    Enter("U");
    EXPECT_EQ(Registers(), "F.LU.:....");
    // J fills slot 4, the last one at the end. Only then does R take the gap at slot 1, and F is
    // dropped because the row is full.
    Enter("JRF");
    EXPECT_EQ(Registers(), "FRLUJ:....");
    // Dropped and removed tiles must also be gone from the scene, not just from the registers.
    EXPECT_EQ(Stage::Get().Scene().FindAllBelow<DizoZodoRegisterEntry>().size(), 5);
}

TEST_F(RobotEditing, TilesChangePlacesButF1StaysOutOfTheFunction) {
    Open(14);
    Enter("F1J:L");
    // Starting from "F1J..:L...", the first drag swaps F and J and the second moves F into the
    // function. The next two change nothing: one would lay F1 in the function, the other would
    // bring it there by swapping it with L. A tile let go outside the slots returns, and F1 may
    // still move within the main register.
    const struct {
        Vec2 from, to;
        const char* after;
    } drags[]{
        {Slot(0, 0), Slot(0, 2), "J1F..:L..."}, {Slot(0, 2), Slot(1, 1), "J1...:LF.."},
        {Slot(0, 1), Slot(1, 2), "J1...:LF.."}, {Slot(1, 0), Slot(0, 1), "J1...:LF.."},
        {Slot(0, 0), {300, 300}, "J1...:LF.."}, {Slot(0, 1), Slot(0, 4), "J...1:LF.."},
    };
    for (const auto& drag : drags) {
        driver->Drag(drag.from, drag.to, 0.2f);
        EXPECT_EQ(Registers(), drag.after);
    }
    // Empty slots are skipped and F1 is replaced by the content of the function, so "J...1:LF.."
    // runs as jump, left, forward.
    EXPECT_THAT(The<DizoZodoMenu>().PrepareForPLay(), ElementsAre(JUMP, TURN_LEFT, FORWARD));
    driver->Tap("SelectRegister:1");
    // Input 6 is the F1 key, which is not offered while the function register is selected.
    EXPECT_FALSE(driver->Has("Input:6"));
}

TEST_F(RobotEditing, EachTileLightsUpWithItsOrderAndF1WithItsFunction) {
    Open(14);
    Run("L1R:UU");
    const auto lit = [] {
        std::string states;
        // Only the first letter of each tile's animator state is kept, which gives one letter per
        // tile.
        for (const auto& tile : The<DizoZodoMenu>().PrepareForPlayUI()) states += tile->animator->State()[0];
        return states;
    };
    // H passes from one order's tile to the next. The second tile, F1, shows C from the first
    // order of its function until all tiles are back at R.
    for (const char* expected : {"HRRRR", "RCHRR", "RCRHR", "RCRRH", "RRRRR"}) {
        driver->Until(
            expected, [&] { return lit() == expected; }, 1);
    }
}

TEST_F(RobotEditing, TheHintsComeBeforeAProgramCanRunAndNeverOverARun) {
    // Open() would read the hints away, and this test needs the moment before they appear.
    StartWith(LevelSceneName(1), ManyCrystals());
    driver->UntilScene(LevelSceneName(1));
    const DizoZodoMenu& menu = The<DizoZodoMenu>();
    const auto pixel = [](const Object& object) {
        return drive::Driver::Flipped(Canvas::ToPixel(object.Position()));
    };
    // Pressed before the first hint has appeared, a command and Play do nothing.
    driver->Frames(2);
    driver->Tap(pixel(menu.InputPanel->Owner().Child(0)));
    driver->Tap(pixel(*menu.StopButtonImage));
    EXPECT_EQ(Registers(), ".....:..");
    EXPECT_FALSE(menu.InputBlocker->Active());
    // It comes as the curtain opens.
    const std::vector<Level::Hint> hints = LoadLevel(1).hints;
    driver->UntilText(hints.at(0).text, 1);

    ReadHints(1);
    // Two steps fall short of the goal, which takes four, so the run is still on after the wait
    // and a hint would have had time to show.
    Run("FF");
    driver->Wait(4);
    EXPECT_TRUE(menu.InputBlocker->Active());
    for (const Level::Hint& hint : hints) EXPECT_FALSE(driver->Shows(hint.text));
}

TEST_F(RobotTest, F1TilesWithAnEmptyFunctionDoNothing) {
    Open(14);
    // With an empty function the four F1 tiles yield no orders, so only the F moves the robot, by
    // one field.
    Run("11F11");
    driver->Wait(1.2f);
    EXPECT_EQ(RobotField(), IVec2(1, 0));
}

TEST_F(RobotTest, AWallBlocksAMoveAndAnObstacleAJump) {
    Open(6);
    Run("LJRFFF");
    // Checking every frame also catches a robot that passes through or hops up and comes back,
    // which the final field alone would not show.
    for (int frame = 0; frame < 180; ++frame) {
        driver->Frames();
        ASSERT_LE(RobotField().x, 1);
        ASSERT_LT(The<DizoZodoController>().Owner().Position().y, 1.1f);
    }
    EXPECT_EQ(RobotField(), IVec2(1, 0));
}

TEST_F(RobotTest, ACheckpointKeepsItsCrystalsForTheVisitOnly) {
    Open(7);
    Run("FFLFFRFF");
    driver->Until("the checkpoint", [] { return The<DizoZodoController>().checkpointReached; });
    // Stopping at the checkpoint leaves the robot there instead of sending it back to the start.
    driver->Tap("Play");
    UntilEditing();
    EXPECT_EQ(RobotField(), IVec2(4, 2));

    // This program picks up the third crystal but does not reach the goal, so stopping takes the
    // count back to the two from before the checkpoint.
    Run("FJF");
    driver->UntilText("3 / 3");
    driver->Tap("Play");
    EXPECT_TRUE(driver->Shows("2 / 3"));
    EXPECT_EQ(RobotField(), IVec2(4, 2));

    driver->Tap("Play");
    // The clock runs faster during this run, so leaving the level in the middle of it must set the
    // speed back to 1.
    EXPECT_GT(Clock::Get().speed, 1);
    driver->Back();
    driver->UntilScene(LEVEL_SELECT_SCENE);
    EXPECT_EQ(Clock::Get().speed, 1);
    // Without reaching the goal nothing is saved, not even the crystals kept at the checkpoint.
    EXPECT_EQ(Saved(), ManyCrystals());
}

TEST_F(RobotTest, StoppingRollsTheBridgesBack) {
    Open(11);
    Run("FLFRFRF");
    driver->Until("both switches", [] { return RobotField() == IVec2(2, 0); });
    driver->Wait(1);
    // The ray looks half a unit down from height 1, so it hits only where there is something to
    // stand on. Switched, field 4 carries and field 5 does not; after stopping it is the other way
    // round.
    const auto carries = [](float x) { return Physics::Get().Raycast({{x, 1, 0}, -UP}, 0.5f).has_value(); };
    EXPECT_TRUE(carries(4) && !carries(5));
    Play("tap Play\nwait 1");
    EXPECT_TRUE(!carries(4) && carries(5));
}

TEST_F(RobotTest, SavedCrystalsStayPaleAndCountOnceAndWhatIsNoIdIsSkipped) {
    // Of these four entries only 3 and 1 are ids; the letter and the empty entry are passed over.
    Open(1, "3;x;;1");
    const auto crystals = Stage::Get().Scene().FindAllBelow<DizoZodoCrystal>();
    ASSERT_EQ(crystals.size(), 3);
    const auto pale = [](DizoZodoCrystal* crystal) {
        return crystal->Owner().FindBelow<MeshRenderer>()->color.a < 1;
    };
    EXPECT_EQ(std::ranges::count_if(crystals, pale), 2);
    EXPECT_TRUE(driver->Shows("2 / 3"));

    // A short run takes a saved crystal again, and stopping gives it back: the count stays.
    ASSERT_TRUE(pale(crystals[0]));
    Run("F");
    // A taken crystal rises out of the level, so its height tells that it has been picked up.
    driver->Until("a crystal is taken", [&] { return crystals[0]->Owner().localPosition.y > 600; });
    EXPECT_TRUE(driver->Shows("2 / 3"));
    driver->Tap("Play");
    EXPECT_TRUE(driver->Shows("2 / 3"));

    // The F from before is still in its slot, so this completes "FFFF", which reaches the goal.
    Run("FFF");
    driver->UntilText("3 / 3");
    driver->UntilTarget("SameLevel");
    // The new id is added after the old ones, and the entries that were no ids are gone.
    EXPECT_EQ(Saved(), "3;1;2");
    const auto places = The<DizoZodoCoinsLabel>().coinHolder->Children();
    EXPECT_EQ(std::ranges::count_if(places, [](Object* place) { return place->Child(0).Active(); }), 3);
}

TEST_F(RobotTest, ALockedLevelShakesAndAnEmptyProgramNodsAndNeitherStartsAnything) {
    const auto sounding = [] { return MenuSoundManager::Get().player->IsPlaying(); };
    StartWith(LEVEL_SELECT_SCENE, "");
    driver->UntilText("0 / 1");
    driver->Wait(0.6f);
    const Object& button = Stage::Get().Scene().FindAllBelow<DizoZodoLockedLevel>().at(0)->btn->Owner();
    driver->Tap("Lock");
    driver->Frames(8);
    // Angles run around the circle, so 5 and 355 degrees are both small turns, and both lie 175
    // away from 180. An angle of 0 would pass too, which is why the next check excludes it.
    EXPECT_GT(std::abs(button.Angle() - 180), 170) << "it turns a little either way";
    EXPECT_NE(button.Angle(), 0);
    EXPECT_TRUE(sounding());
    driver->Wait(1);
    EXPECT_EQ(button.Angle(), 0);
    EXPECT_EQ(driver->Scene(), LEVEL_SELECT_SCENE);

    Open(1);
    auto& menu = The<DizoZodoMenu>();
    const Object& tray = *menu.Register[DizoZodoMenu::MAIN_REGISTER]->Parent();
    // The tray's height is noted before the nod, so that both the dip and the return can be
    // measured against it.
    const float rest = tray.localPosition.y;
    // F1 with an empty function is no program either.
    Run("1");
    driver->Frames(8);
    EXPECT_LT(tray.localPosition.y, rest);
    EXPECT_FALSE(menu.InputBlocker->Active());
    EXPECT_FALSE(menu.StopButtonImage->Active());
    driver->Wait(1);
    EXPECT_EQ(tray.localPosition.y, rest);

    // The tile from before is still there, but together with F the program now has an order to
    // carry out, so the run starts.
    Run("F");
    EXPECT_TRUE(menu.InputBlocker->Active());
}

TEST_F(RobotTest, TheSelectOpensOnTheLastLevelsPageAndSwipesStayWithinThePages) {
    const auto x = [] { return The<DizoZodoLevelSelectMenu>().scrollRectTransform->localPosition.x; };
    // Build indices 34 and 42 open the same page, while 33 belongs to the one before and 43 to the
    // one after. The index is set before the scene starts, because it decides where the scene
    // opens.
    for (const auto& [buildIndex, opening] : {std::pair{33, 0}, {34, -1572}, {42, -1572}, {43, -3162}}) {
        Start(LEVEL_SELECT_SCENE, [index = buildIndex] { DizoZodoLevelSelectMenu::LastPlayedLevel = index; });
        EXPECT_NEAR(x(), opening, 2);
    }
    driver->Wait(0.6f);
    // The swipes start on the last page, so the first one to the left changes nothing. A drag of
    // 50 pixels is too short to turn a page, and the second of the two swipes to the right at the
    // first page stays there.
    for (const auto& [dx, resting] :
         {std::pair{-300, -3160}, {300, -1580}, {50, -1580}, {300, 0}, {300, 0}, {-300, -1580}}) {
        driver->Drag({640, 680}, {640 + dx, 680}, 0.2f);
        // The tap comes right after the swipe, before the page has had its second to settle, and
        // must not change where it comes to rest.
        if (std::abs(dx) > 50) driver->Tap(Vec2{640, 680});
        driver->Wait(1);
        EXPECT_NEAR(x(), resting, 1) << dx;
    }
}

}  // namespace
}  // namespace kiro::robot
