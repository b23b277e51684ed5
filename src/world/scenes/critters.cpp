/*
 * Makes a piece of scenery answer a tap with one short motion and an optional sound. AnswersTaps
 * adds the component, the animator state and the tap area to an object; the functions in `answer`
 * build the motions for it as clips of keyed moves, turns and squashes. Key times must rise, which
 * sets a least length for some of them.
 */
#include "world/scenes/critters.h"

#include "engine/graphics/sprite_renderer.h"
#include "world/scenes/world_set.h"

namespace kiro::world {

using namespace engine;

namespace {

/// World units each way: a small animal is still easy to hit.
constexpr float LEAST_TAP = 1.1f;

// The result is in the thing's own units, so the least size is divided by its scale: at 0.4 it
// becomes 2.75. `abs` is for mirrored things, whose scale is negative; a scale of 0 is not allowed
// for.
Rect TapArea(const Object& thing) {
    const Rect drawn = thing.Get<SpriteRenderer>().Extent();
    const Vec2 size = glm::max(drawn.Size(), Vec2{LEAST_TAP} / glm::abs(Vec2{thing.WorldScale()}));
    return Rect::Around(drawn.Centre(), size);
}

}  // namespace

Critter& AnswersTaps(Object& thing, Clip motion, const std::string& sound, std::optional<Rect> area,
                     Object* touched) {
    auto& critter = thing.Add<Critter>();
    auto* animator = thing.Find<Animator>();
    // A thing without a motion of its own gets an empty state to return to after the answer.
    if (!animator) animator = &thing.Add<Animator>().AddState("Rest");
    critter.animator = animator->AddOneShot("Answer", std::move(motion));
    critter.audioSource = thing.Add<AudioSource>();
    critter.audioSource->fallOff = {.near = 2, .far = 10};
    if (!sound.empty()) critter.sound = AudioClip{"world/animals/" + sound};
    Object& surface = touched ? *touched : thing;
    // The touched object loses its former name here, so look it up by that name before this call.
    surface.name = "Critter";
    // The default area is measured on `thing`; a `touched` with another origin or scale needs its
    // own `area`.
    Tappable(surface, area ? *area : TapArea(thing)).clicked += Bind(critter, &Critter::Answer);
    return critter;
}

namespace answer {

// Needs more than 0.25 seconds, or the squash keys at 0.2 and `seconds - 0.05` change places. At
// 0.5 he leaves the ground at 0.1 and is highest at 0.225.
Clip Leap(Object& thing, float height, float seconds) {
    const float up = seconds * 0.45f;
    return Clip{seconds}
        .Move(thing, {{0, {}}, {0.1f, {}}, {up, {0, height}}, {seconds - 0.05f, {}}})
        .Squash(thing, {{0, {1, 1}},
                        {0.1f, {1.1f, 0.85f}},
                        {0.2f, {0.95f, 1.08f}},
                        {seconds - 0.05f, {1, 1}},
                        {seconds, {1.08f, 0.9f}}});
}

// Small from 0.15 until 0.55 of the time, so it needs more than 0.28 seconds; at 1.6 it starts to
// grow at 0.88.
Clip Hide(Object& thing, Vec2 hidden, float seconds) {
    return Clip{seconds}.Squash(thing,
                                {{0, {1, 1}}, {0.15f, hidden}, {seconds * 0.55f, hidden}, {seconds, {1, 1}}});
}

Clip Wobble(Object& thing, float degrees, int swings, float seconds) {
    Keys<float> turns{{0, 0}};
    for (int swing = 1; swing <= swings; ++swing) {
        const float side = swing % 2 ? degrees : -degrees;
        // Dividing by one more than the swings leaves room for the way back: 3 swings in 1 second
        // fall at 0.25, 0.5 and 0.75.
        turns.push_back({seconds * swing / (swings + 1), side});
    }
    turns.push_back({seconds, 0});
    return Clip{seconds}.Turn(thing, turns);
}

Clip Scuttle(Object& thing, float distance) {
    return Clip{0.8f}
        .Move(thing,
              {{0, {}}, {0.15f, {distance, 0}}, {0.35f, {-distance, 0}}, {0.55f, {distance, 0}}, {0.8f, {}}})
        .Squash(thing, {{0, {1, 1}}, {0.1f, {1.06f, 0.94f}}, {0.7f, {1.06f, 0.94f}}, {0.8f, {1, 1}}});
}

Clip Stretch(Object& thing) {
    return Clip{1.1f}.Squash(thing,
                             {{0, {1, 1}}, {0.35f, {1.16f, 0.84f}}, {0.7f, {0.94f, 1.1f}}, {1.1f, {1, 1}}});
}

Clip Rumble(Object& thing, float height, float seconds) {
    Keys<Vec2> bounce{{0, {}}};
    Keys<float> rock{{0, 0}};
    constexpr float STEP = 0.1f;
    // Half a step of margin keeps rounding from adding a key right beside the closing one: 0.5
    // seconds give keys at 0.1 to 0.4.
    for (float t = STEP; t < seconds - STEP / 2; t += STEP) {
        // `t` is a sum of floats and may be slightly off, so it is rounded to the step's number.
        const bool odd = std::lround(t / STEP) % 2;
        bounce.push_back({t, {0, odd ? height : 0}});
        rock.push_back({t, odd ? 1.5f : -1.5f});
    }
    bounce.push_back({seconds, {}});
    rock.push_back({seconds, 0});
    return Clip{seconds}.Move(thing, bounce).Turn(thing, rock);
}

}  // namespace answer

}  // namespace kiro::world
