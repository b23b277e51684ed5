/*
 * Fills the pasture with cows, sheep and a wind organ, set among fences and bushes. The animals
 * are built from art under a fixed spot, with clips on the parts, and answer taps through
 * `AnswersTaps`. The organ is one place that holds the sounds, and each of its wheels knows its
 * tone and points back to it.
 */
#include "app/widgets/motions.h"
#include "app/widgets/palette.h"
#include "world/gimmicks/windrad.h"
#include "world/scenery/kuh.h"
#include "world/scenes/critters.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

void AddCow(const Plane& plane, Vec2 at, float scale) {
    Object& cow = plane.Spot("Kuh", at).AddChild("Body");
    // Only the width takes the sign: a scale of -0.9 gives {-0.9, 0.9}, a mirrored cow that still
    // stands upright.
    cow.localScale = {scale, std::abs(scale), 1};
    AddShadow(cow, 2.6f);
    Object& tail = AddArt(cow, "fields/cow_tail", {-1.08f, 1.5f});
    AddArt(cow, "fields/cow_body");
    Object& head = AddArt(cow, "fields/cow_head", {0.8f, 1.5f});
    const Vec2 grazing{0.35f, -0.7f};
    // The keys of `Move` are offsets from the head's own place. The head is down from 3.4 to 5.8 s
    // and nods between 8 and 16 degrees meanwhile. Every track is back at zero before 7 s, so the
    // loop closes smoothly.
    cow.Add<Kuh>().animator = cow.Add<Animator>(
        Clip{7}
            .Loop()
            .Move(head, {{2.5f, {}}, {3.4f, grazing}, {5.8f, grazing}, {6.7f, {}}})
            .Turn(head, {{0, 0}, {0.8f, 6}, {1.8f, -5}, {3.4f, 8}, {4, 16}, {4.6f, 8}, {5.2f, 16}, {6.7f, 0}})
            .Turn(tail, {{0.5f, 0},
                         {0.9f, -35},
                         {1.3f, 5},
                         {1.7f, -30},
                         {2.3f, 0},
                         {4.5f, 0},
                         {4.9f, -40},
                         {5.6f, 0}}));
    // A tap makes her look up, swish her tail and moo.
    const Vec2 lookUp{0.05f, 0.14f};
    AnswersTaps(cow,
                Clip{1.3f}
                    .Move(head, {{0, {}}, {0.25f, lookUp}, {1, lookUp}, {1.3f, {}}})
                    .Turn(head, {{0, 0}, {0.25f, -10}, {0.6f, -14}, {1, -10}, {1.3f, 0}})
                    .Turn(tail, {{0, 0}, {0.3f, -45}, {0.6f, 10}, {0.9f, -40}, {1.3f, 0}}),
                "cow", Rect{{-1.6f, 0}, {1.6f, 2.4f}});
}

/// Five wheels in a row that rise with their tones.
void AddWindOrgan(const WorldSet& set) {
    // The number of colours sets the number of wheels. A sixth colour would also need a sound
    // `organ_5`.
    const std::array colors{palette::CORAL, palette::SUN, palette::LAGOON_TINT, palette::SEA_TINT,
                            palette::BERRY_TINT};
    Object& place = set.touchable.Spot("WindOrgel", {34.4f, WAYSIDE_Y});
    place.Add<AudioSource>();
    auto& organ = place.Add<WindOrgel>();
    for (int tone = 0; tone < std::ssize(colors); ++tone) {
        organ.sounds.push_back(GimmickSound(fmt::format("organ_{}", tone)));
        // Each hub lies 1.65 further east and 0.33 higher than the last, so tone 4 sits at 6.6,
        // 4.02.
        const Vec2 hub = Vec2{0, 2.7f} + Vec2{1.65f, 0.33f} * static_cast<float>(tone);
        // Stretches the pole in height alone, to follow its hub: about 0.93 for the first wheel
        // and 1.39 for the last.
        AddArt(place, "fields/wheel_pole", {hub.x, 0}).localScale.y = hub.y / 2.9f;

        Object& wheel = place.AddChild("Windrad", hub);
        auto& windrad = wheel.Add<Windrad>();
        windrad.ton = tone;
        windrad.orgel = organ;
        windrad.Rotor = AddArt(wheel, "fields/wheel_rotor", {}, 1, colors[tone]);
        auto& notes = AddParticles(wheel, {0, 0.5f}, Notes());
        // This handler only shows a note. It refers to the emitter itself, not to the loop's local
        // name, so it stays valid as long as the emitter lives.
        Tappable(wheel, Rect::Around({}, {1.6f, 1.7f})).pressed +=
            [&notes](const Pointer&) { notes.Emit(1); };
    }
}

}  // namespace

void AddPasture(const WorldSet& set) {
    set.buildings.Put("village/washing", {24.4f, HOUSES_Y}, 0.9f);
    for (const float x : {27.7f, 30.58f, 33.46f}) set.buildings.Put("nature/fence", {x, HOUSES_Y + 0.05f});
    AddCow(set.props, {27.9f, WAYSIDE_Y + 0.05f}, 0.95f);
    AddCow(set.props, {31.7f, WAYSIDE_Y + 0.05f}, -0.9f);
    AddCow(set.foreground, {28.5f, -4.5f}, 0.7f);
    AddWindOrgan(set);
    set.buildings.Put("nature/bush", {36.8f, HOUSES_Y});
    set.buildings.Put("nature/rose_bush", {39.2f, HOUSES_Y}, -0.85f);
    // Both tuples must have the same type to form one list, hence `5.f` and not `5`.
    for (const auto& [at, scale, height, seconds] :
         {std::tuple{Vec2{35.5f, -4.2f}, 0.9f, 0.18f, 5.f}, std::tuple{Vec2{38, -4}, -0.6f, 0.25f, 3.f}}) {
        // `Stand` returns the art without its shadow, so the shadow stays on the ground while the
        // sheep hops.
        Object& sheep = Hop(set.foreground.Stand("fields/sheep", at, scale), height, seconds);
        AnswersTaps(sheep, answer::Leap(sheep, 0.55f, 0.6f), "sheep");
    }
    AddButterfly(set.foreground, {33, -3.3f});
}

}  // namespace kiro::world
