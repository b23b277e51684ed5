/*
 * Plays touches on a small scene and lists in events what the widgets answer. The fixture's
 * buttons add their names when clicked, so the order and number of answers can be compared at the
 * end. Touches are given in pixels from the top left, while the canvas counts two units to a pixel
 * from its middle with y upwards: a button at -400, 0 is touched at 280, 270.
 */
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchTest : public EngineTest {
protected:
    Button& AddButton(Object& parent, const std::string& name, Vec2 position) {
        auto& button = AddBox(parent, name, anchor::CENTRE, position, {200, 200}).Add<Button>();
        // The name is copied, as the parameter is gone when a click comes.
        button.clicked += [this, name] { events.push_back(name); };
        return button;
    }

    Object& canvas = AddCanvas(Scene());
    std::vector<std::string> events;
};

TEST_F(TouchTest, AButtonFiresOnReleaseInsideAndEachFingerHasItsOwn) {
    AddButton(canvas, "left", {-400, 0});
    AddButton(canvas, "right", {400, 0});
    // Pressed on one button and let go over the other, the touch clicks neither.
    driver.Drag({280, 270}, {680, 270}, 0.1f);
    EXPECT_THAT(events, IsEmpty());

    driver.Down(1, {280, 270});
    driver.Down(2, {680, 270});
    driver.Up(2);
    EXPECT_TRUE(Input::Get().PointerHeld());
    driver.Up(1);
    EXPECT_THAT(events, ElementsAre("right", "left"));
}

TEST_F(TouchTest, APressAndReleaseWithinOneFrameIsStillATap) {
    AddButton(canvas, "quick", {0, 0});
    // Both reach the input before a frame runs, so neither may overwrite the other.
    Input::Get().FeedTouch(0, TouchPhase::BEGAN, {480, 270});
    Input::Get().FeedTouch(0, TouchPhase::ENDED, {480, 270});
    driver.Frames(2);
    EXPECT_THAT(events, ElementsAre("quick"));
}

TEST_F(TouchTest, GroupsDecideWhetherTouchesAreAnsweredSwallowedOrLetThrough) {
    Scene().AddChild("Camera").Add<Camera>();
    Object& sign = Scene().AddChild("Sign");
    sign.Add<Canvas>(Canvas::Space::WORLD);
    AddButton(sign, "world", {0, 0});
    auto& group = AddButton(canvas, "screen", {0, 0}).Owner().Add<CanvasGroup>();

    driver.Tap(Vec2{480, 270});
    group.interactable = false;
    EXPECT_THAT(driver.Targets(), IsEmpty());
    // The group still blocks touches, so this one is swallowed and the world button behind hears
    // nothing.
    driver.Tap(Vec2{480, 270});
    group.blocksTouches = false;
    driver.Tap("world");
    EXPECT_THAT(events, ElementsAre("screen", "world"));
}

TEST_F(TouchTest, ADraggedThingIsDroppedOnWhatLiesUnderIt) {
    AddButton(canvas, "slot", {400, 0}).dropped +=
        [this](const Pointer& pointer) { events.push_back("got " + pointer.dragged->name); };
    Button& tile = AddButton(canvas, "tile", {-400, 0});
    tile.dragged += [&](const Pointer& pointer) { tile.Owner().SetPosition(pointer.WorldOn(canvas)); };
    tile.dragEnded += [this](const Pointer&) { events.push_back("ended"); };

    driver.Drag({280, 270}, {680, 260}, 0.2f);
    EXPECT_THAT(events, ElementsAre("got tile", "ended"));
    // 680 minus 480 pixels are 400 units, and 10 pixels up are 20.
    EXPECT_LT(glm::distance(tile.Owner().localPosition, Vec3{400, 20, 0}), 0.01f);
}

TEST_F(TouchTest, AScrollViewTakesTheDragOverGlidesAndComesToRestAtItsEnd) {
    auto& view = AddBox(canvas, "List", anchor::CENTRE, {0, 0}, {400, 600}).Add<ScrollView>();
    view.content = AddBox(view.Owner(), "Content", anchor::TOP, {0, 0}, {400, 0});
    view.content->pivot = anchor::TOP;
    view.content->Add<Stack>();
    for (int i = 0; i < 10; ++i) AddButton(*view.content, std::to_string(i), {0, 0});
    driver.Frames();
    // Ten buttons of 200 make 2,000 units, and the view shows 600, so three are seen.
    EXPECT_TRUE(driver.Has("2"));
    EXPECT_FALSE(driver.Has("3"));

    driver.Drag({480, 370}, {480, 270}, 0.2f);
    const float released = view.content->localPosition.y;
    driver.Wait(0.3f);
    EXPECT_GT(view.content->localPosition.y, released + 100);

    for (int i = 0; i < 4; ++i) driver.Drag({480, 400}, {480, 130}, 0.1f);
    driver.Wait(2);
    // The end is where 2,000 less the view's 600 have gone by; the four drags alone come to 2,160.
    EXPECT_FLOAT_EQ(view.content->localPosition.y, 1400);
    EXPECT_EQ(view.NormalizedPosition().y, 0);
    // Three pixels are too few for a drag, so this is a tap on the last button.
    driver.Drag({480, 370}, {483, 373}, 0.1f);
    EXPECT_THAT(events, ElementsAre("9"));
}

}  // namespace
}  // namespace engine
