/*
 * Drives the stage through whole frames and checks the order in which components, routines,
 * layouts and scene changes take their turns. Small components write each call into a shared
 * diary, which the tests compare with the expected sequence. Objects are added, woken, moved or
 * destroyed between frames, and sometimes by a routine in the middle of one. Two tiny scenes serve
 * the tests that change scenes.
 */
#include "engine/animation/animator.h"
#include "engine/core/guard.h"
#include "engine/core/lasting.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Lasting<std::vector<std::string>> diary;

void Note(std::string entry) {
    diary->push_back(std::move(entry));
}

// Empties the diary as it is read, so the next check sees only later entries.
std::vector<std::string> TakeDiary() {
    return std::exchange(*diary, {});
}

/// Notes the turns of its life.
class Witness : public Component {
    void OnWake() override { Note("wake " + Owner().name); }
    void OnStart() override { Note("start " + Owner().name); }
    void OnRemove() override { Note("remove " + Owner().name); }
};

/// Notes its layout.
class Layout : public Component {
    void OnLayout() override { Note("layout " + Owner().name); }
};

/// Notes every step.
class Stepper : public Component {
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnTouch() override { Note("touch"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnRemove() override { Note("remove"); }
};

// OnFrame is protected here so that a derived component can call it from its own.
class Framer : public Component {
protected:
    void OnFrame() override { Note("frame"); }
};

/// A step of its own on top of one that it inherits.
class MoreSteps : public Framer {
    void OnFrame() override {
        Framer::OnFrame();
        Note("more");
    }
    void OnLateFrame() override { Note("late"); }
};

SceneCatalogue TwoScenes() {
    SceneCatalogue scenes;
    scenes.Add({"First",
                [](Object& scene) {
                    for (const char* name : {"a", "b", "hidden"}) scene.AddChild(name).Add<Witness>();
                    // Put to sleep while the scene is still being built, this object does not wake
                    // with the others.
                    scene.FindNamed("hidden")->SetActive(false);
                },
                7});
    scenes.Add({"Second", [](Object& scene) { scene.AddChild("c").Add<Witness>(); }});
    return scenes;
}

class StageTest : public EngineTest {
protected:
    StageTest() : EngineTest(TwoScenes()) {}
};

// Resumes once in the frame phase and once at the end of the frame. The destruction and the scene
// change asked for there are carried out before the same step returns, as the test below shows.
Routine NoteTwoPhases(Object& doomed) {
    co_await NextFrame{};
    Note("routine");
    co_await EndOfFrame{};
    Note("end of frame");
    doomed.Destroy();
    Stage::Get().Load("Second");
}

TEST_F(StageTest, AFrameRunsItsPhasesInOrder) {
    Object& object = AddFill(AddCanvas(Scene()), "Thing");
    object.Add<TouchArea>();
    object.Add<Animator>(Clip{1}.At(0, [] { Note("animation"); }));
    object.Add<Stepper>().StartRoutine(NoteTwoPhases(object));
    // The touch is fed before the step and lands on the filling touch area, so it is reported in
    // that same frame.
    Input::Get().FeedTouch(0, TouchPhase::BEGAN, {100, 100});

    // One frame of 0.045 seconds holds two fixed steps, both of which come before the touch and
    // the frame phase.
    running.Step(0.045f, false);

    EXPECT_THAT(*diary, ElementsAre("start", "fixed", "fixed", "touch", "frame", "routine", "animation",
                                    "late", "end of frame", "remove", "wake c", "start c"));
}

TEST_F(StageTest, AllWakeBeforeAnyStartsAndLatecomersWakeAtOnce) {
    running.Open("First");
    EXPECT_THAT(TakeDiary(), ElementsAre("wake a", "wake b", "start a", "start b"));

    Scene().FindNamed("hidden")->SetActive(true);
    Scene().AddChild("new").Add<Witness>();
    // The component is added before the name is set, yet the diary shows the new name. Instantiate
    // therefore wakes the copy only after the function has returned.
    Stage::Get().Instantiate([](Object& copy) {
        copy.Add<Witness>();
        copy.name = "named in time";
    });
    // Latecomers wake within the call that adds or activates them, but their start waits for the
    // next frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("wake hidden", "wake new", "wake named in time"));
    driver.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("start hidden", "start new", "start named in time"));
}

TEST_F(StageTest, ReferencesEmptyWithTheSceneUnlessTheObjectIsKept) {
    running.Open("First");
    const Ref<Object> a = Scene().FindNamed("a");
    const Ref<Witness> b = Scene().FindNamed("b")->Get<Witness>();
    Stage::Get().KeepAcrossScenes(*a);

    // No scene has this name, so the current one stays and the references into it remain valid.
    Stage::Get().Load("Nowhere");
    driver.Frames();
    EXPECT_TRUE(b);

    // 7 is the index of First, so the same scene is built anew. The kept object outlives the
    // change, while the reference to b empties although the new scene has a b of its own.
    Stage::Get().Load(7);
    driver.Frames();
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Remove(), std::logic_error);
}

TEST_F(StageTest, AHeldSceneIsReadyButAsleepUntilItIsAllowed) {
    running.Open("Second");
    TakeDiary();
    const auto load = Stage::Get().LoadInBackground("First");
    // Has to be set before the next frame, or the load could go through at once.
    load->allowActivation = false;
    driver.Wait(1);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_EQ(driver.Scene(), "Second");
    EXPECT_THAT(*diary, IsEmpty());

    load->allowActivation = true;
    driver.Frames();
    EXPECT_TRUE(load->done);
    // The old scene is removed completely before anything in the new one wakes.
    EXPECT_THAT(*diary, ElementsAre("remove c", "wake a", "wake b", "start a", "start b"));
}

TEST_F(StageTest, AnExceptionEndsOnlyItsStep) {
    class Clumsy : public Component {
        void OnFrame() override {
            // Using an empty reference throws, which gives this component a fault in every frame.
            Ref<Object> { } -> Destroy(); }
    };
    Scene().Add<Clumsy>();
    Scene().Add<Stepper>();
    running.Step(0.01f, false);
    // The Stepper comes after the failing component in the same phase and still gets its frame and
    // its late frame. A step of 0.01 seconds is too short for a fixed step.
    EXPECT_THAT(*diary, ElementsAre("start", "frame", "late"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("empty reference")));
    // Run by the driver, the same fault comes out as an exception instead of waiting to be taken.
    EXPECT_THROW(driver.Frames(), std::runtime_error);
}

// Notes after the action, to show that a routine ended by its own action still runs on to its next
// pause or its end.
Routine Inner(Action act) {
    co_await NextFrame{};
    act();
    Note("ran on");
}

Routine Outer(Action act) {
    // A shared pointer calls its deleter even when it holds null, so this notes the moment when
    // the routine's locals are destroyed.
    const std::shared_ptr<void> local{nullptr, [](void*) { Note("unwound"); }};
    auto inner = Inner(act);
    co_await inner;
    Note("outer went on");
}

TEST_F(StageTest, ARoutineEndsWithItsOwnerEvenFromInsideItself) {
    // Every way ends the owner's routines from within the inner one, while the outer is waiting
    // for it.
    const std::function<void(Component&)> ends[]{
        [](Component& owner) { owner.Owner().Destroy(); },
        [](Component& owner) { owner.Owner().Parent()->SetActive(false); },
        [](Component& owner) { owner.StopRoutines(); },
        [](Component& owner) { owner.Remove(); },
    };
    for (const auto& end : ends) {
        auto& owner = Scene().AddChild("parent").AddChild("child").Add<Component>();
        const RoutineHandle handle = owner.StartRoutine(Outer([&] { end(owner); }));
        driver.Frames(3);
        // The inner routine finishes its current stretch, then the outer is destroyed where it
        // waits: its locals are released, but it never goes on.
        EXPECT_THAT(TakeDiary(), ElementsAre("ran on", "unwound"));
        EXPECT_FALSE(handle.Running());
    }
}

TEST_F(StageTest, AnExceptionInAnAwaitedRoutineEndsItsCallerToo) {
    Scene().Add<Component>().StartRoutine(Outer([] { throw std::runtime_error("oh"); }));
    running.Step(0.01f, false);
    // The exception skips the rest of the inner routine and comes out of the await in the outer,
    // which unwinds as well. It is still reported as one fault.
    EXPECT_THAT(*diary, ElementsAre("unwound"));
    EXPECT_THAT(TakeFaults(), ElementsAre("oh"));
}

Routine NoteAfter(RoutineHandle other) {
    co_await other;
    Note("after");
}

TEST_F(StageTest, WaitsFollowTheSpeedAndStandStillBehindAModalObject) {
    auto& owner = Scene().AddChild("owner").Add<Component>();
    // The second routine waits for the handle of the first, so its note can only follow the call
    // that is due.
    owner.StartRoutine(NoteAfter(owner.CallLater(1, [] { Note("due"); })));
    Clock::Get().speed = 2;
    // At double speed a wait of 1 takes half a second. After these 29 frames it lacks just one
    // more, which the end of the test supplies.
    driver.Frames(29);

    Object& modal = Scene().AddChild("modal");
    Stage::Get().ShowModal(modal);
    const double time = Clock::Get().Time();
    // The modal object's own timer keeps running while the clock stands still, or it could never
    // remove itself.
    modal.DestroyAfter(3);
    driver.Wait(3);
    EXPECT_EQ(Clock::Get().Time(), time);
    EXPECT_THAT(*diary, IsEmpty());

    driver.Frames();
    EXPECT_THAT(*diary, ElementsAre("due", "after"));
}

TEST_F(StageTest, ALongFrameCountsAsAThirdOfASecond) {
    // However long the frame really took, the time it reports is capped.
    running.Step(5, false);
    EXPECT_FLOAT_EQ(FrameTime(), 1.f / 3);
}

TEST_F(StageTest, AChildKeepsItsWorldPoseUnderANewParent) {
    Object& parent = Scene().AddChild("parent", {3, 4, 5}).SetScale(2);
    parent.localRotation = Euler({20, 130, 75});
    EXPECT_LT(glm::distance(EulerAngles(parent.localRotation), Vec3{20, 130, 75}), 1e-3f);
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * FORWARD, RIGHT), 1e-5f);

    Object& child = Scene().AddChild("child", {1, 2, 3});
    child.LookAt({1, 2, -7});
    // The parent is moved, turned and doubled in size, so the child's local values have to change
    // for its place, direction and size in the world to stay the same.
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.Position(), Vec3{1, 2, 3}), 1e-4f);
    EXPECT_LT(glm::distance(child.Forward(), -FORWARD), 1e-4f);
    EXPECT_EQ(child.WorldScale(), Vec3{1});
}

// Components without any steps stand on both sides of the one that has them, and must not disturb
// its turns in any frame.
TEST_F(StageTest, StepsRunEveryFrameBesideComponentsThatHaveNone) {
    Object& object = Scene().AddChild("thing");
    object.Add<Component>();
    object.Add<MoreSteps>();
    object.Add<Component>();
    for (int frame = 0; frame < 3; ++frame) {
        running.Step(0.015f, false);
        EXPECT_THAT(TakeDiary(), ElementsAre("frame", "more", "late")) << "frame " << frame;
    }
}

TEST_F(StageTest, LayoutsAddedMovedOrWokenBelowABranchWithoutAnyAreLaidOut) {
    Object& quiet = Scene().AddChild("quiet");
    Object& deeper = quiet.AddChild("deep").AddChild("deeper");
    deeper.Add<Component>();
    Object& other = Scene().AddChild("other");
    // Lets the tree settle while it holds no layouts, so that the ones added below have to be
    // noticed later.
    driver.Frames(2);

    deeper.Add<Layout>();
    Object& moved = other.AddChild("moved");
    moved.Add<Layout>();
    // The layout is added under one branch and then moved to another, so it has to be found at its
    // new place.
    moved.SetParent(deeper);
    Object& asleep = quiet.AddChild("asleep");
    asleep.Add<Layout>();
    asleep.SetActive(false);
    driver.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("layout moved", "layout deeper")) << "children before parents";

    // Removed, the parent's own no longer counts for the child below it.
    deeper.Get<Layout>().Remove();
    asleep.SetActive(true);
    moved.SetSiblingIndex(0);
    // The changes may cause extra layouts at first. These frames let them pass and their notes are
    // dropped, so that the check sees one settled frame.
    driver.Frames(2);
    TakeDiary();
    driver.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("layout moved", "layout asleep"));

    // Takes deeper and moved along with it, which leaves asleep as the only layout in this branch.
    quiet.FindNamed("deep")->Destroy();
    other.Add<Layout>();
    driver.Frames(2);
    TakeDiary();
    driver.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("layout asleep", "layout other"));
}

}  // namespace
}  // namespace engine
