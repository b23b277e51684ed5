/*
 * Builds the boat between the two jetties and the shell whose bubble rises from the sea floor to
 * the surface. Both have a trigger area on an object that stays free of the decorative clips,
 * which run on its children. The shell's lift holds the boat, so the boat is built first. Entering
 * the zone round a jetty calls the boat to that side.
 */
#include "world/rides/muschel_fahrstuhl.h"
#include "world/scenes/rides.h"
#include "world/scenes/zones.h"

namespace kiro::world {

using namespace engine;
using namespace layout;

namespace {

Boot& AddBoat(Object& scene) {
    constexpr float HALF_LENGTH = 2.3f;
    constexpr float CALLING_DISTANCE = 6;

    Object& object = scene.AddChild("Boot", Vec2{WEST_BERTH_X, SURFACE_Y});
    AddTriggerArea(object, {{-HALF_LENGTH, 0}, {HALF_LENGTH, 1}});
    // Only this child rocks, so the trigger area stays level.
    Object& rocking = object.AddChild("Rocking");
    // Sail and hull have different sorting orders, so whatever is sorted between them appears to
    // be inside the boat.
    Object& sail = AddSprite(rocking, "world/sea_rides/boat_sail", {0, -0.1f}).SetOrder(order::RIDE_BACK);
    Object& pennant = AddSprite(sail, "world/sea_rides/pennant", {0.04f, 4.95f});
    AddSprite(rocking, "world/sea_rides/boat_hull", {0, 0.12f}).SetOrder(order::RIDE_FRONT);
    rocking.Add<Animator>(Clip{3.2f}.Loop().Turn(rocking, {{0, -2}, {1.6f, 2}, {3.2f, -2}}));
    pennant.Add<Animator>(
        Clip{0.7f}.Loop().Squash(pennant, {{0, {1, 1}}, {0.35f, {0.8f, 1.08f}}, {0.7f, {1, 1}}}));

    auto& boat = object.Add<Boot>();
    // The borders match the berths, and the boat starts at the left one. Of the exits only x is
    // set here; their y keeps the default.
    boat.LeftBorderX = WEST_BERTH_X;
    boat.RightBorderX = EAST_BERTH_X;
    boat.leftExit.x = WEST_LANDING_X;
    boat.rightExit.x = EAST_LANDING_X;

    // Far enough out that its jump to the berth's approach is not seen, and wherever a scene may start near.
    OnEntering(scene, {WEST_JETTY.west - CALLING_DISTANCE, WEST_JETTY.east}, SURFACE_Y,
               Bind(boat, &Boot::SetPosition, true));
    // Mirrors the western zone: it reaches 6 units beyond the jetty on its far side, and `false`
    // stands for the east.
    OnEntering(scene, {EAST_JETTY.west, EAST_JETTY.east + CALLING_DISTANCE}, SURFACE_Y,
               Bind(boat, &Boot::SetPosition, false));
    return boat;
}

void AddShell(Object& scene, Boot& boat) {
    // The shell stands at LOWER_Y, so this offset brings the carrier exactly to the surface.
    constexpr Vec2 RISE{0, SURFACE_Y - LOWER_Y};

    Object& shell =
        scene.AddChild("MuschelFahrstuhl", Vec2{SHELL_LIFT_X, LOWER_Y}).SetOrder(order::RIDE_BACK);
    AddTriggerArea(shell, {{-3, 0}, {0.6f, 1}});
    Object& lid = AddSprite(shell, "world/sea_rides/shell_lid");
    AddSprite(shell, "world/sea_rides/shell_bowl").SetOrder(order::RIDE_FRONT);
    // The carrier only moves and the bubble under it only squashes and fades, so the lift can
    // follow the carrier without the wobble.
    Object& carrier = shell.AddChild("BigBooble");
    Object& bubble = AddSprite(carrier, "world/sea_rides/bubble", {0, 1.6f}).SetOrder(order::RIDE_FRONT + 1);

    // Keeps the bubble at size zero while no ride is on.
    const Clip waiting =
        Clip{3}.Loop().Squash(lid, {{0, {1, 1}}, {1.5f, {1, 0.88f}}, {3, {1, 1}}}).Scale(bubble, {{0, 0}});
    // The bubble swells before the carrier leaves at 1 s. It bursts between 4.85 and 5 s, just as
    // the carrier arrives at 4.9 s, so these keys belong together.
    Clip ride{5};
    ride.Move(carrier, {{1, {0, 0}}, {4.9f, RISE}})
        .Squash(lid, {{0, {1, 1}}, {0.7f, {1.08f, 0.7f}}, {1.1f, {0.96f, 1.15f}}, {1.5f, {1, 1}}})
        .Squash(bubble, {{0, {0, 0}},
                         {0.9f, {1.06f, 0.96f}},
                         {1.7f, {0.94f, 1.05f}},
                         {2.5f, {1.04f, 0.96f}},
                         {3.3f, {0.95f, 1.04f}},
                         {4.1f, {1.04f, 0.97f}},
                         {4.85f, {1, 1}},
                         {5, {1.35f, 1.35f}}})
        .Fade(bubble, {{4.85f, 1}, {5, 0}});

    auto& lift = shell.Add<MuschelFahrstuhl>();
    // Without a blend, `Deactivate` cuts straight back to waiting.
    lift.MuschelAnim = shell.Add<Animator>()
                           .AddState("Waiting", waiting)
                           .AddTriggered("Activate", std::move(ride))
                           .AddTransition({.to = "Waiting", .trigger = "Deactivate", .blend = 0});
    lift.BigBooble = carrier;
    lift.audioSource = shell.Add<AudioSource>();
    lift.blaseSound = AudioClip{"world/rides/bubble"};
    lift.boot = boat;
}

}  // namespace

void AddSeaRides(Object& scene) {
    AddShell(scene, AddBoat(scene));
}

}  // namespace kiro::world
