/*
 * Checks how a component type finds its one current instance in a running program. Lamp is placed
 * by a scene and registers when it wakes, while Gate is made on the first call to Get. Both must
 * let go of their instance when its object or scene goes.
 */
#include "engine/scene/scene_singleton.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class Lamp : public SceneSingleton<Lamp> {};

/// Makes its holder on first use.
class Gate : public SceneService<Gate> {
public:
    static constexpr std::string_view HOLDER = "Gate";
};

SceneCatalogue TwoRooms() {
    SceneCatalogue scenes;
    scenes.Add({"Lit", [](Object& scene) { scene.AddChild("lamp").Add<Lamp>(); }});
    scenes.Add({"Dark", [](Object&) {}});
    return scenes;
}

class SceneSingletonTest : public EngineTest {
protected:
    SceneSingletonTest() : EngineTest(TwoRooms()) {}
};

TEST_F(SceneSingletonTest, TheLastToWakeIsTheOneUntilItIsGone) {
    running.Open("Lit");
    Lamp& first = Lamp::Get();
    EXPECT_EQ(first.Owner().name, "lamp");

    Object& asleep = Scene().AddChild("asleep");
    asleep.SetActive(false);
    Lamp& second = asleep.Add<Lamp>();
    // A component added below an inactive object has not woken, so the first lamp is still the
    // current one.
    EXPECT_EQ(Lamp::instance.Get(), &first);
    asleep.SetActive(true);
    EXPECT_EQ(Lamp::instance.Get(), &second);

    asleep.Destroy();
    driver.Frames();
    // The first lamp still stands in the scene, but it does not take over again.
    EXPECT_FALSE(Lamp::instance);
    EXPECT_THROW(Lamp::Get(), std::logic_error);

    Stage::Get().Load("Dark");
    driver.Frames();
    EXPECT_FALSE(Lamp::instance);
}

TEST_F(SceneSingletonTest, AServiceMakesOneHolderInEachScene) {
    running.Open("Dark");
    EXPECT_FALSE(Gate::instance);
    Gate& gate = Gate::Get();
    EXPECT_EQ(gate.Owner().name, "Gate");
    EXPECT_EQ(&Gate::Get(), &gate);
    EXPECT_EQ(Scene().FindAllBelow<Gate>().size(), 1u);

    Stage::Get().Load("Lit");
    driver.Frames();
    // The old holder went with its scene, and the new scene gets its own only when asked.
    EXPECT_FALSE(Gate::instance);
    EXPECT_EQ(Gate::Get().Owner().name, "Gate");
    EXPECT_EQ(Scene().FindAllBelow<Gate>().size(), 1u);
}

}  // namespace
}  // namespace engine
