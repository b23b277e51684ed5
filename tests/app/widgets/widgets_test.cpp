/*
 * Drives the app's widgets with simulated drags, axis input and passing frames, and checks the
 * state or the picture they leave. The fixture gives each test a canvas, and the paging tests
 * share its pager and swipe helpers. Widgets are built first, then time is run through the driver
 * and the results are read, because routines and animations advance with the frames. Tests of
 * endless motions count presented pictures instead of comparing positions.
 */
#include "app/services/tween.h"
#include "app/services/utilities.h"
#include "app/widgets/gamepad_menu.h"
#include "app/widgets/kiro_puppet.h"
#include "app/widgets/motions.h"
#include "app/widgets/paged_wall.h"
#include "app/widgets/scene_parts.h"
#include "engine/core/clock.h"
#include "engine/graphics/displayed.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace kiro {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class WidgetTest : public EngineTest {
protected:
    /// Its pages are 1000 units wide, which is 500 pixels.
    template <class Pager>
    Pager& AddPager() {
        auto& pager = Stage::Get()
                          .Instantiate([this](Object& object) {
                              auto& added = object.Add<Pager>();
                              added.holder = canvas.AddChild("Pages");
                              added.dragMoveDistance = {1000, 0, 0};
                              added.ButtonPressBlocker = AddFill(canvas, "Blocker").Add<Blocker>();
                          })
                          .template Get<Pager>();
        return pager;
    }

    // The default wait is long enough for a page turn to end, which matters because callers
    // compare the holder's place exactly.
    void Swipe(float pixels, float thenWait = 0.6f) {
        driver.Drag({480, 270}, {480 + pixels, 270}, 0.1f);
        driver.Wait(thenWait);
    }

    Object& canvas = AddCanvas(Scene());
};

TEST_F(WidgetTest, ASwipeTurnsOnePageAndNeverLeavesTheRow) {
    auto& pager = AddPager<SimpleSlideInputController>();
    pager.SlideCount = 3;
    // Each swipe starts from the page where the last one ended, so the order matters. At 2 units a
    // pixel, 90 pixels are 180 units and turn nothing, 100 are 200 units and turn a page, and 900
    // still turn only one. The first swipe and the second -100 push against the ends of the row.
    const std::pair<float, int> swipes[]{{200, 0},  {-90, 0},  {-900, 1}, {600, 1},
                                         {-100, 2}, {-100, 2}, {100, 1}};
    for (const auto& [pixels, page] : swipes) {
        Swipe(pixels);
        EXPECT_EQ(pager.stageNumber, page) << pixels;
        EXPECT_EQ(pager.holder->localPosition.x, -1000 * page) << pixels;
        EXPECT_FALSE(pager.ButtonPressBlocker->Enabled());
    }

    // A tenth of a second after the drag ends, the page is still on its way and the blocker is on.
    Swipe(-100, 0.1f);
    EXPECT_TRUE(pager.ButtonPressBlocker->Enabled());
    // A touch that does not move, made during the turn, must not keep it from ending on page 2.
    Swipe(0);
    EXPECT_EQ(pager.holder->localPosition.x, -2000);
}

/// Ten slides of one tile each, with no tile to spare.
class SmallWall : public PagedWall {
    // Five tiles cover the current slide and two on each side, so a slide that leaves this window
    // has to give its tile back before another can be built.
    void OnStart() override {
        m_slideCount = 10;
        GenerateObjectPool([](Object& tile) { tile.Add<Button>(); }, 5);
        BuildSlides(0);
        GenerateIndexer(10);
    }
    void AddSlide(int slide) override { TakeTile(slide); }
    void MakeTileInteractable(Object& tile, bool on) override { tile.Get<Button>().interactable = on; }
};

TEST_F(WidgetTest, AWallKeepsTwoSlidesOnEachSideBuilt) {
    auto& pager = AddPager<WallPager>();
    auto& wall = Scene().Add<SmallWall>();
    wall.slidesHolder = pager.holder;
    wall.IndexerLayout = AddPageDots(canvas);
    pager.mm = wall;
    Swipe(-100, 2);
    EXPECT_EQ(pager.stageNumber, 0);

    // Five pages on and one back from page 0 end on page 4, so slides 2 to 6 should be built. The
    // step back also shows that slide 2, dropped on page 5, is built again.
    for (float pixels : {-20, -20, -20, -20, -20, 20}) Swipe(pixels);
    // The condition doubles as the expected count: 1 inside the window, 0 outside.
    for (int slide = 0; slide < 10; ++slide)
        EXPECT_THAT(wall.TilesOfSlide<Button>(slide), SizeIs(slide >= 2 && slide <= 6)) << slide;
    // Slide 5 is built but is not the current one, so its button must not react yet.
    EXPECT_TRUE(wall.TilesOfSlide<Button>(4)[0]->interactable);
    EXPECT_FALSE(wall.TilesOfSlide<Button>(5)[0]->interactable);
    EXPECT_EQ(wall.IndexerLayout->Owner().Child(4).Get<Graphic>().color,
              wall.IndexerLayout->IndexHighlightColor);
}

TEST_F(WidgetTest, AGamepadMovesWithinTheGroupsAndSwitchesMenus) {
    std::vector<std::string> clicks;
    auto& manager = canvas.Add<MenuGamepadManager>();
    const auto addMenu = [&](const std::string& name, std::vector<int> groups) -> MenuGamepadController& {
        auto& menu = canvas.AddChild(name).Add<MenuGamepadController>();
        for (int count : groups) {
            Object& group = *menu.m_cols.emplace_back(menu.Owner().AddChild("Group"));
            for (int i = 0; i < count; ++i) {
                auto& button = group.AddChild("Button").Add<Button>();
                // The text is made now and captured by value, because the group's index and i
                // change as the loops go on.
                button.clicked += [&, what = fmt::format("{} {} {}", name, menu.m_cols.size() - 1, i)] {
                    clicks.push_back(what);
                };
                // Subscribed after the logging handler and on each button, so a click is noted and
                // then moves the input to the select menu.
                button.clicked += Bind(manager, &MenuGamepadManager::SwitchToSelect);
            }
        }
        return menu;
    };
    manager.main = addMenu("main", {3, 2});
    manager.select = addMenu("select", {1});

    // Three presses to the right in a group of three, then one down into a group of two, end on
    // that group's last button, hence "main 1 1". That click switches menus, so the second Fire1
    // reaches the only button of the select menu.
    const std::pair<const char*, float> presses[]{{"Horizontal", 1}, {"Horizontal", 1}, {"Horizontal", 1},
                                                  {"Vertical", -1},  {"Fire1", 1},      {"Fire1", 1}};
    for (const auto& [axis, value] : presses) {
        // The axis goes back to zero after each press, so that the same value next time counts as
        // a new press.
        for (float now : {value, 0.f}) {
            Input::Get().FeedAxis(axis, now);
            driver.Frames(3);
        }
    }
    EXPECT_THAT(clicks, ElementsAre("main 1 1", "select 0 0"));
}

TEST_F(WidgetTest, ASoundWithAnAnimationRestsUntilItIsReset) {
    Object& object = Scene().AddChild("Cow");
    object.Add<AudioSource>();
    object.Add<Animator>().AddOneShot("Moo", Clip{1});
    auto& cow = object.Add<PlaySoundAnAnimation>();
    cow.sound = AudioClip{"app/ui/whoosh"};
    cow.TriggerName = "Moo";
    // The second call falls in the rest and adds nothing; after Reset the third one plays, which
    // makes two sounds. No time passes between the calls, so both are still playing when they are
    // counted.
    cow.Animate();
    cow.Animate();
    cow.Reset();
    cow.Animate();
    driver.Frames();
    EXPECT_THAT(Audio::Get().Playing(), SizeIs(2));
    EXPECT_EQ(object.Get<Animator>().State(), "Moo");
}

TEST_F(WidgetTest, AMoveWaitsAtItsStartEasesAndArrivesExactly) {
    Object& object = canvas.AddChild("Thing");
    auto& runner = object.Add<Component>();
    runner.StartRoutine(
        TransformAnimations::Move(object, Vec2{0.1f, 0}, Vec2{100.3f, 0}, Ease::OUT, 1, 0.5f));
    runner.StartRoutine(TransformAnimations::Rotate(object, {0, 0, 30}, Ease::IN, 0.2f, 0, 2));
    // The move takes 1 s after a delay of 0.5 s, so here it has yet to leave 0.1. Halfway, at 1 s,
    // the ease has covered 0.707 of the 100.2 units, and 0.1 + 70.85 = 70.95. At 1.6 s it is over
    // and must stand on the target itself, not just near it.
    driver.Wait(0.5f);
    EXPECT_EQ(object.localPosition.x, 0.1f);
    EXPECT_NEAR(object.Angle(), 330, 0.01f);
    driver.Wait(0.5f);
    EXPECT_NEAR(object.localPosition.x, 70.95f, 0.1f);
    driver.Wait(0.6f);
    EXPECT_EQ(object.localPosition.x, 100.3f);
}

TEST_F(WidgetTest, AGreetingKiroWavesAsTheScreenOpensAndThenChangesItOnlyNowAndThen) {
    constexpr int SECOND = 60;
    driver.drawsEveryFrame = true;
    AddGreetingKiro(canvas, {0, 0}, 120);
    const auto presented = [this] {
        const int before = Screen::Get().Presented();
        driver.Frames(SECOND);
        return Screen::Get().Presented() - before;
    };
    // The first second has to bring more than 45 new pictures in 60 frames; at rest there must be
    // some, but fewer than 30.
    EXPECT_GT(presented(), SECOND * 3 / 4);
    driver.Wait(2);
    const int resting = presented();
    EXPECT_GT(resting, 0);
    EXPECT_LT(resting, SECOND / 2);
}

TEST_F(WidgetTest, QuickEndlessMotionsChangeThePictureOnlyOnTheBeatAndKeepAPaceOfTheirOwn) {
    constexpr int SECOND = 60;
    driver.drawsEveryFrame = true;
    const auto presentsOnBeats = [this] {
        int shown = 0;
        for (int frame = 0; frame < SECOND; ++frame) {
            // The frame number is read before the frame runs, hence the 1 added for the one about
            // to be drawn.
            const bool onBeat = (Clock::Get().Frame() + 1) % PixelSteps::BEAT_FRAMES == 0;
            const int before = Screen::Get().Presented();
            driver.Frames(1);
            const bool changed = Screen::Get().Presented() > before;
            shown += changed;
            if (changed && !onBeat) ADD_FAILURE() << "a new picture off the beat at frame " << frame;
        }
        return shown;
    };
    // Each of these moves its art by several pixels a frame.
    Spin(AddImage(canvas, "app/scenery/white_star", anchor::CENTRE, {-300, 0}, 3), 2.5f);
    Twinkle(AddImage(canvas, "app/scenery/white_sparkle", anchor::CENTRE, {0, 0}, 3), 1);
    Pulse(AddImage(canvas, "app/scenery/white_star", anchor::CENTRE, {300, 0}, 3), {0.35f, 1}, 0.4f);
    driver.Frames(PixelSteps::BEAT_FRAMES);
    // Three motions together still make one new picture a beat, since they all move on the same
    // frames.
    EXPECT_EQ(presentsOnBeats(), SECOND / PixelSteps::BEAT_FRAMES);

    for (Object* child : canvas.Children()) child->SetActive(false);
    Object& slow = AddImage(canvas, "app/scenery/white_star", anchor::CENTRE, {0, 0}, 3);
    constexpr float OWN_POSES = 10;
    // Ten poses in 60 frames fall six frames apart. The move goes out and back without a stop, so
    // each pose differs from the one before and shows as a new picture.
    Repeating(slow, Clip{1}.PosedAt(OWN_POSES).Move(slow, {{0, {0, 0}}, {0.5f, {200, 0}}, {1, {0, 0}}}));
    driver.Frames(PixelSteps::BEAT_FRAMES);
    EXPECT_EQ(presentsOnBeats(), OWN_POSES);
}

TEST_F(WidgetTest, ASeededShuffleRepeats) {
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector first = sorted, second = sorted, other = sorted;
    EXPECT_EQ(Utility::ShuffleArray(first, 5), Utility::ShuffleArray(second, 5));
    EXPECT_NE(first, Utility::ShuffleArray(other, 6));
    EXPECT_TRUE(std::ranges::is_permutation(CollectionTools::Shuffle(first), sorted));
    // Equal seeds left both in the same order, so they differ here only because the unseeded
    // Shuffle reorders its argument in place.
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace kiro
