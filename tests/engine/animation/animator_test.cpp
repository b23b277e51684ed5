/*
 * Checks the animator's states, transitions and clip timing by running frames and reading where
 * the object stands. The object rests at x = 10, and the clips move it relative to that place. The
 * last two tests cover clips that hold their poses, whose changes have to land on a beat counted
 * in the clock's frames.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
    Object& object = Scene().AddChild("Puppet", {10, 0});
    Animator& animator = object.Add<Animator>();
    int events = 0;
};

TEST_F(AnimatorTest, AOneShotMovesFromTheFirstPoseFiresItsEventsAndReturns) {
    animator.AddOneShot(
        "Hop",
        Clip{1}.Easing(Ease::LINEAR).Move(object, {{0, {0, 0}}, {1, {4, 0}}}).At(1, [this] { ++events; }));
    // At double speed, 0.25 s of waiting is half of the 1 s clip, so the linear move has covered 2
    // of its 4 units: 10 + 2 = 12.
    animator.speed = 2;
    animator.SetTrigger("Hop");
    driver.Wait(0.25f);
    EXPECT_NEAR(object.localPosition.x, 12, 1e-3f);

    driver.Wait(1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(animator.State(), "Rest");
    EXPECT_EQ(object.localPosition.x, 10);
    EXPECT_THROW(animator.SetTrigger("Hopp"), std::logic_error);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsStateUnlessItIsReset) {
    animator.AddState("Off")
        .AddState("On", Clip{0.5f}.Loop().At(0.25f, [this] { ++events; }))
        .AddState("Flash");
    animator.AddTransition({.from = "Off", .to = "On", .flag = "Power"})
        .AddTransition({.to = "Off", .flag = "Power", .flagIs = false})
        .AddTransition({.from = "On", .to = "Flash", .trigger = "Flash"});

    // Were the trigger still set, turning the power on would lead through On to Flash, and the
    // loop could not fire its event at 0.25, 0.75 and 1.25 s.
    animator.SetTrigger("Flash");
    animator.ResetTrigger("Flash");
    animator.SetFlag("Power", true);
    driver.Wait(1.5f);
    EXPECT_EQ(events, 3);

    animator.SetFlag("Power", false);
    driver.Frames();
    // Off has no use for this trigger, so it is kept, and takes the animator through On to Flash
    // once the power returns.
    animator.SetTrigger("Flash");
    driver.Wait(1);
    EXPECT_EQ(animator.State(), "Off");
    animator.SetFlag("Power", true);
    driver.Frames(2);
    EXPECT_EQ(animator.State(), "Flash");

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(animator.State(), "Off");
}

TEST_F(AnimatorTest, AClipPosedAFewTimesASecondHoldsEachPoseUntilTheNextOnTheBeat) {
    // Started a frame off the beat, it still takes its poses on it, with the other slow motions.
    driver.Frames(Clock::Get().Frame() % PixelSteps::BEAT_FRAMES == 0 ? 2 : 1);
    animator.AddState(
        "Sway", Clip{1}.Loop().Easing(Ease::LINEAR).Move(object, {{0, {0, 0}}, {1, {6, 0}}}).PosedAt(4));
    std::vector<float> places;
    for (int frame = 0; frame < 80; ++frame) {
        driver.Frames();
        if (places.empty() || places.back() != object.localPosition.x) {
            const bool onBeat = Clock::Get().Frame() % PixelSteps::BEAT_FRAMES == 0;
            // The first place is only where the clip starts, so later changes alone are held to
            // the beat.
            EXPECT_TRUE(places.empty() || onBeat) << "at frame " << frame;
            places.push_back(object.localPosition.x);
        }
    }
    // A quarter of a second to each pose, and round again.
    EXPECT_EQ(places, (std::vector<float>{10, 11.5f, 13, 14.5f, 10, 11.5f}));
}

TEST_F(AnimatorTest, AClipPosedAtTheBeatsPaceTakesAPoseOnEveryBeatAndOnlyOnIt) {
    animator.AddState(
        "Swim", Clip{3}.Loop().Easing(Ease::LINEAR).Move(object, {{0, {0, 0}}, {3, {300, 0}}}).PosedAt(20));
    driver.Frames(7);
    int poses = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // Twenty poses a second split 300 units in 3 s into steps of 5. When the clip starts over,
        // the offset falls from 295 to 0, and Repeat turns that -295 into 5.
        const float before = object.localPosition.x;
        driver.Frames();
        const bool onBeat = Clock::Get().Frame() % PixelSteps::BEAT_FRAMES == 0;
        // Five units a beat, never none and never two steps at once.
        EXPECT_NEAR(onBeat ? Repeat(object.localPosition.x - before, 300) : object.localPosition.x - before,
                    onBeat ? 5 : 0, 0.01f)
            << "at frame " << frame;
        poses += onBeat;
    }
    // One frame in three is a beat, so 180 frames hold 60.
    EXPECT_EQ(poses, 60);
}

}  // namespace
}  // namespace engine
