/*
 * Builds the skate ramp ride: its scenery, the skater, his two rides and the zones that start
 * them. Course samples the path once for a ride to the right, and Ride turns those stations into a
 * clip, mirrored for the way to the left. AddSkater puts both clips into one animator, and
 * AddSkateRamp hands the skater and the usual Kiro to the manager. Entering a zone to the left or
 * right of the middle calls the manager, which has everything it needs by then.
 */
#include "world/rides/skate_kiro_manager.h"
#include "world/scenes/kiro_clips.h"
#include "world/scenes/rides.h"
#include "world/scenes/zones.h"

namespace kiro::world {

using namespace engine;
using namespace layout;

namespace {

// Distances from the middle of the jump.
constexpr float START = SKATE_RAMP.Length() / 2;
// Further out than START, so the first leg rolls him back by 1.6 before he heads for the ramp.
constexpr float RUN_UP = START + 1.6f;
// FOOT and LIP are the outer and inner ends of a ramp: each ramp is 2.6 long, and the gap between
// the lips is 3.2.
constexpr float FOOT = 4.2f;
constexpr float LIP = 1.6f;

constexpr float LIP_HEIGHT = 1.5f;
// Counted from the lip, not from the ground: the top of the flight is at 1.5 + 2.6 = 4.1.
constexpr float JUMP_HEIGHT = 2.6f;

// Seconds into the ride.
constexpr float SETS_OFF = 0.8f;
constexpr float AT_FOOT = 1.3f;
constexpr float TAKES_OFF = 1.7f;
constexpr float LANDS = 3.3f;
constexpr float ROLLS_OUT = 3.75f;

/// Where the skater is, and how steeply he stands, on a ride to the right.
struct Station {
    float time;
    Vec2 position;
    float slope;
};

// Each leg gives 13 stations, both ends included, so where two legs meet there are two stations
// with the same time. Their position and slope must agree there, or he would jump; at LANDS, for
// example, both legs give the right lip and a slope of -48.
std::vector<Station> Course() {
    constexpr int PIECES = 12;
    constexpr float STEEPEST = 48;
    std::vector<Station> course;
    const auto leg = [&](float from, float to, const auto& at) {
        for (int piece = 0; piece <= PIECES; ++piece) {
            const float t = static_cast<float>(piece) / PIECES;
            const auto [position, slope] = at(t);
            course.push_back({Lerp(from, to, t), position, slope});
        }
    };
    const auto flat = [](float from, float to, Ease ease) {
        return [=](float t) { return std::pair{Vec2{Lerp(from, to, Eased(ease, t)), 0}, 0.f}; };
    };
    // The right ramp, from its foot at t = 0 to its lip at t = 1. The power keeps it flat at the
    // foot and steep at the lip: halfway up it is only about 0.25 high. The way up mirrors it, and
    // the way down runs through it backwards.
    const auto ramp = [](float t) { return Vec2{Lerp(FOOT, LIP, t), LIP_HEIGHT * std::pow(t, 2.6f)}; };
    leg(0, SETS_OFF, flat(-START, -RUN_UP, Ease::IN_OUT));
    leg(SETS_OFF, AT_FOOT, flat(-RUN_UP, -FOOT, Ease::IN));
    leg(AT_FOOT, TAKES_OFF, [&](float t) { return std::pair{ramp(t) * Vec2{-1, 1}, STEEPEST * t}; });
    // The parabola is 0 at both ends and 1 in the middle once multiplied by 4, so he leaves and
    // lands exactly at lip height while his slope swings evenly from 48 to -48.
    leg(TAKES_OFF, LANDS, [](float t) {
        return std::pair{Vec2{Lerp(-LIP, LIP, t), LIP_HEIGHT + 4 * JUMP_HEIGHT * t * (1 - t)},
                         Lerp(STEEPEST, -STEEPEST, t)};
    });
    leg(LANDS, ROLLS_OUT, [&](float t) { return std::pair{ramp(1 - t), -STEEPEST * (1 - t)}; });
    leg(ROLLS_OUT, ROLLS_OUT + 0.35f, flat(FOOT, START, Ease::OUT));
    return course;
}

struct Skater {
    Object& object;
    /// His middle, about which he turns his somersault.
    Object& tumble;
    KiroPuppet& puppet;
    Object& eye;
    SkateKiroAudioManager& sounds;
};

/// The whole ride; `direction` is 1 to the right and -1 to the left.
Clip Ride(const Skater& skater, float direction) {
    // Mirroring flips x and the sense of the turn but leaves heights alone, so the camera's keys
    // are the same for both directions. At the top of the flight, 4.1 high, its key is -2.46.
    Keys<Vec2> way, view;
    Keys<float> slopes;
    for (const Station& station : Course()) {
        way.push_back({station.time, station.position * Vec2{direction, 1}});
        slopes.push_back({station.time, station.slope * direction});
        // The camera rises less than he does, to keep the ramps in the picture.
        view.push_back({station.time, {0, -0.6f * station.position.y}});
    }
    const KiroPose ready{.nearArm = -70, .farArm = 70};
    const KiroPose tucked{.squash = {1.1f, 0.85f}, .lean = -10, .gills = -10, .nearArm = -90, .farArm = 40};
    const KiroPose proud{.gills = 12,
                         .nearArm = -120,
                         .farArm = 120,
                         .tail = 16,
                         .eyes = KiroPose::Eyes::HAPPY,
                         .mouth = KiroPose::Mouth::LAUGH};
    // The stations already carry their easing, so their tracks run linearly; easing every short
    // piece again would make him stutter. The somersault turns another object than the slopes do,
    // so the two add up, and a full 360 degrees leaves him as upright as before. Both rides share
    // one puppet, so each sets flipX for itself.
    return skater.puppet
        .Poses({{0, ready},
                {SETS_OFF, tucked},
                {AT_FOOT, tucked},
                {TAKES_OFF + 0.2f, proud},
                {LANDS - 0.2f, proud},
                {LANDS + 0.15f, tucked},
                {ROLLS_OUT + 0.2f, proud},
                {SkateKiroManager::RIDE_SECONDS, proud}})
        .Turn(skater.tumble, {{TAKES_OFF + 0.1f, 0}, {LANDS - 0.1f, -360 * direction}})
        .Drive([puppet = Ref{&skater.puppet}](float side) { puppet->flipX = side < 0; }, {{0, direction}})
        .Easing(Ease::LINEAR)
        .Move(skater.object, way)
        .Turn(skater.object, slopes)
        .Move(skater.eye, view)
        .At(0, Bind(skater.sounds, &SkateKiroAudioManager::PlayFahrenSound))
        .At(TAKES_OFF, Bind(skater.sounds, &SkateKiroAudioManager::PlaySprungSound))
        .At(LANDS, Bind(skater.sounds, &SkateKiroAudioManager::PlayFahrenSound));
}

Skater AddSkater(Object& park, SkateKiroAudioManager& sounds) {
    constexpr float MIDDLE = 1.3f;
    Object& object = park.AddChild("SkateKiro").SetOrder(order::KIRO);
    Object& tumble = object.AddChild("Tumble", Vec2{0, MIDDLE});
    // The puppet goes down by as much as its parent went up, so MIDDLE moves only the point he
    // turns about, not his height above the ground.
    KiroPuppet& puppet = AddKiroPuppet(tumble, {0, BOARD_HEIGHT * KIRO_SCALE - MIDDLE}, KIRO_SCALE);
    AddSkateGear(puppet);
    Object& level = object.AddChild("SkateKiroCam");
    level.Add<SkateKiroCam>();
    Object& eye = level.AddChild("Camera", Vec3{0, SkateKiroCam::OffsetY, -10});
    eye.tag = "MainCamera";

    const Skater skater{object, tumble, puppet, eye, sounds};
    auto& animator = object.Add<Animator>().AddTriggered("Left").AddTriggered("Right");
    // The names tell where he comes from, so "Left" rides to the right with direction 1.
    for (const auto& [side, direction] : {std::pair{"Left", 1.f}, {"Right", -1.f}}) {
        const std::string ride = std::string{"From"} + side;
        animator.AddState(ride, Ride(skater, direction))
            .AddTransition({.from = side, .to = ride, .trigger = "Animate", .blend = 0});
    }
    object.SetActive(false);
    return skater;
}

/// Two ramps, and between them the duck in her paddling pool.
void AddCourse(Object& park) {
    for (float side : {-1.f, 1.f}) {
        // The pictures stand at the FOOT that Course uses, but LIP and LIP_HEIGHT must be kept in
        // step with the drawn ramp by hand.
        AddSprite(park, "world/rides/ramp", {side * FOOT, 0}).Get<SpriteRenderer>().flipX = side > 0;
    }
    Object& duck = AddSprite(park, "world/rides/duck", {-0.1f, 0.2f}).SetScale(0.62f);
    duck.Add<Animator>(Clip{2.4f}.Loop().Turn(duck, {{0, -4}, {1.2f, 5}, {2.4f, -4}}));
    AddSprite(park, "world/rides/pool");
}

}  // namespace

void AddSkateRamp(Object& scene, const Character& kiro) {
    Object& park =
        scene.AddChild("SkateRamp", Vec2{SKATE_RAMP.Centre(), SURFACE_Y}).SetOrder(order::RIDE_BACK);
    AddCourse(park);

    auto& sounds = park.Add<SkateKiroAudioManager>();

    Object& shadow = AddSprite(park, "world/marks/kiro_shadow", {0, -0.1f}).SetScale(KIRO_SCALE);
    // AddCourse has already added its children, so the shadow has to be moved ahead of them. It
    // belongs to the park and not to the skater, whose slopes would tilt it.
    shadow.SetSiblingIndex(0);
    const Skater skater = AddSkater(park, sounds);
    shadow.Add<FollowSkakeKiro>().skateKiro = skater.object;

    auto& manager = park.Add<SkateKiroManager>();
    manager.audioSource = sounds.audioSource;
    manager.skateKiro = skater.object;
    manager.defaultKiro = kiro.controller;
    manager.kiroSR = kiro.puppet;
    manager.shadowSR = kiro.shadow;
    manager.defaultCam = kiro.camera;
    manager.skateKiroCam = skater.eye.Add<Camera>();
    manager.skateKiroCam->background = kiro.camera.background;

    const float middle = SKATE_RAMP.Centre();
    // The two zones leave a strip 2 wide around the middle that starts no ride.
    OnEntering(scene, {SKATE_RAMP.west + 0.2f, middle - 1}, SURFACE_Y,
               Bind(manager, &SkateKiroManager::ActivateLeft));
    OnEntering(scene, {middle + 1, SKATE_RAMP.east + 0.6f}, SURFACE_Y,
               Bind(manager, &SkateKiroManager::ActivateRight));
}

}  // namespace kiro::world
