#include "app/widgets/palette.h"
#include "engine/graphics/shape.h"
#include "engine/ui/button.h"
#include "world/rides/aufzug_underground.h"
#include "world/scenes/rides.h"
#include "world/scenes/zones.h"

namespace kiro::world {

using namespace engine;
using namespace layout;

namespace {

constexpr float DEPTH = SURFACE_Y - LOWER_Y;
constexpr float CABIN_HEIGHT = 3.1f;
constexpr float WHEEL_Y = DEPTH + 4.9f;
constexpr float TRAVEL_SECONDS = 3;
/// How far from the shaft Kiro's coming fetches the lift.
constexpr float CALLING_DISTANCE = 14;
/// Within the cabin's walls, wherever Kiro stands, the lift is his.
constexpr float CABIN_HALF_WIDTH = 1.3f;

void AddShaft(Object& lift) {
    constexpr int SECTIONS = 5;
    for (int section = 0; section < SECTIONS; ++section) {
        AddSprite(lift, "world/rides/shaft", {0, DEPTH * section / SECTIONS});
    }
}

/// A rope that hangs from the wheel to the cabin at the bottom; scaling it winds it up.
Object& AddRope(Object& lift) {
    Object& rope = lift.AddChild("Rope", Vec2{0, WHEEL_Y});
    const float length = WHEEL_Y - CABIN_HEIGHT;
    rope.Add<Shape>(std::vector<Vec2>{{-0.04f, 0}, {0.04f, 0}, {0.04f, -length}, {-0.04f, -length}},
                    palette::SAND_SHADE);
    return rope;
}

Animator& AddMovement(Object& lift, Object& cabin, Object& rope, Object& wheel) {
    // From one share of the way up to another.
    const auto travel = [&](float from, float to) {
        const auto wound = [](float share) { return Vec2{1, 1 - share * DEPTH / (WHEEL_Y - CABIN_HEIGHT)}; };
        return Clip{TRAVEL_SECONDS}
            .Move(cabin, {{0, {0, DEPTH * from}}, {TRAVEL_SECONDS, {0, DEPTH * to}}})
            .Squash(rope, {{0, wound(from)}, {TRAVEL_SECONDS, wound(to)}})
            .Turn(wheel, {{0, 0}, {TRAVEL_SECONDS, 720 * (to - from)}});
    };
    return lift.Add<Animator>()
        .AddState("Down")
        .AddState("Up", travel(1, 1))
        .AddTriggered("Activate", travel(0, 1))
        .AddTriggered("Deactivate", travel(1, 0));
}

}  // namespace

void AddLift(Object& scene) {
    Object& object = scene.AddChild("AufzugUnderground", Vec2{LIFT_X, LOWER_Y}).SetOrder(order::RIDE_BACK);
    AddTriggerArea(object, {{-CABIN_HALF_WIDTH, 0}, {CABIN_HALF_WIDTH, DEPTH + 1}});
    // The dead end behind it counts too, should a long frame carry Kiro past the shaft.
    AddTriggerArea(object, {{CABIN_HALF_WIDTH, 0}, {4, 1}});
    AddShaft(object);
    Object& rope = AddRope(object);
    Object& cabin = AddSprite(object, "world/rides/cabin");
    AddSprite(object, "world/rides/head_frame", {0, DEPTH});
    Object& wheel = AddSprite(object, "world/rides/wheel", {0, WHEEL_Y});

    auto& lift = object.Add<AufzugUnderground>();
    lift.AufzugAnim = AddMovement(object, cabin, rope, wheel);
    lift.Platte = cabin;
    lift.audioSource = object.Add<AudioSource>();
    lift.soundHoch = AudioClip{"world/rides/lift_up"};
    lift.soundRunter = AudioClip{"world/rides/lift_down"};

    Object& lever = AddSprite(object, "world/rides/lift_switch", {2.6f, DEPTH});
    lever.name = "Activate";
    lever.Add<Button>().clicked += Bind(lift, &AufzugUnderground::Activate);
    Object& lamp = AddSprite(lever, "world/rides/lift_switch_lit", {-0.02f, 1.75f});
    lamp.Add<Animator>(Clip{1}.Loop().Scale(lamp, {{0, 1}, {0.5f, 1.1f}, {1, 1}}));
    lift.lampeAn = lamp.Get<SpriteRenderer>();
    lift.lampeAn->SetEnabled(false);

    const Stretch near{LIFT_X - CALLING_DISTANCE, LIFT_X + CALLING_DISTANCE};
    OnEntering(scene, near, SURFACE_Y, Bind(lift, &AufzugUnderground::SetPosition, false));
    OnEntering(scene, near, LOWER_Y, Bind(lift, &AufzugUnderground::SetPosition, true));
}

}  // namespace kiro::world
