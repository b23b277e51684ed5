/*
 * Builds the asteroid game's scene in depth and hands its moving parts to the game. AddSpace makes
 * the camera, light, sky, saucer, constellation and rocks in turn, and stores the two animators
 * and the five asteroids in the SensoGameManager. From then on control runs both ways: a tap calls
 * AsteroidTouch with the asteroid's index in LOOKS, and the game fires the animators' triggers by
 * name. The trigger strings here must therefore match those that the game manager sets.
 */
#include "games/small/asteroids/scenes/space.h"

#include "app/frame/furniture.h"
#include "app/widgets/motions.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "games/small/asteroids/scenes/cratered_rock.h"

namespace kiro::small {

namespace {

constexpr float CAMERA_DISTANCE = 20;
constexpr float ASTEROID_RADIUS = 1.5f;

// Passed to SetOrder. Halos have a value of their own because they hang under the same place as
// their rock but are ordered apart from it.
enum Order { NEBULAE, STARS, PLANETS, HALOS, ASTEROIDS };

struct AsteroidLook {
    const char* tone;
    Color color;
    Vec2 position;
};

/// From left to right, so that the tones rise as on a keyboard.
constexpr AsteroidLook LOOKS[]{
    {"coral", palette::CORAL, {-6.3f, 0.9f}}, {"sun", palette::SUN, {-3.7f, -2.8f}},
    {"meadow", palette::MEADOW, {0, 1.1f}},   {"sea", palette::SEA, {3.7f, -2.8f}},
    {"berry", palette::BERRY, {6.3f, 0.9f}},
};

Sprite Art(const std::string& id) {
    return "small/asteroids/" + id;
}

// The sprite is made without a position and then gets all three coordinates at once, so that its
// depth is kept.
Object& AddFar(Object& parent, const std::string& id, Vec3 position, float scale, Color tint = WHITE) {
    Object& object = AddSprite(parent, Art(id), {}, tint).SetScale(scale);
    object.localPosition = position;
    return object;
}

// The clips share their end points: "Arrive" ends at atPlay, where "MoveOut" starts, and "MoveIn"
// leads from atResult back to atPlay. Change a point for all of them, or the camera jumps between
// clips.
Animator& AddFlyingCamera(Object& scene) {
    Camera& camera = AddCamera(scene, palette::NIGHT);
    camera.perspective = true;
    camera.fieldOfView = 30;
    camera.minAspect = 16.f / 9;
    Object& object = camera.Owner();
    object.localPosition.z = -CAMERA_DISTANCE;

    const Vec3 atPlay{0}, afar{-9, 3, -55}, atResult{8.6f, 0, -18};
    // 2.5 - 0.5 = 2 seconds, so the camera rests for half a second before the start buttons appear
    // after OPENING.
    constexpr float ARRIVAL = SensoGameManager::OPENING - 0.5f;
    return object.Add<Animator>()
        .AddState("Arrive", Clip{ARRIVAL}.Easing(Ease::OUT).Move3D(object, {{0, afar}, {ARRIVAL, atPlay}}))
        .AddTriggered("MoveOut", Clip{1.3f}.Move3D(object, {{0, atPlay}, {1.3f, atResult}}))
        .AddTriggered("MoveIn", Clip{1.3f}.Move3D(object, {{0, atResult}, {1.3f, atPlay}}));
}

void AddSky(Object& scene) {
    Object& nebulae = scene.AddChild("Nebulae").SetOrder(NEBULAE);
    AddFar(nebulae, "glow", {-22, 8, 60}, 10, palette::BERRY_SHADE.WithAlpha(0.4f));
    AddFar(nebulae, "glow", {26, -10, 60}, 10, palette::DEEP.WithAlpha(0.6f));

    // The sky is always the same.
    Random random{3};
    Object& stars = scene.AddChild("Stars").SetOrder(STARS);
    for (int i = 0; i < 200; ++i) {
        // The braces draw x, y and z in this order, and the size is drawn after them. One more
        // draw in the loop would move all the stars that follow.
        const Vec3 place{random.Float(-75, 75), random.Float(-42, 42), random.Float(20, 60)};
        Object& star = AddFar(stars, "twinkle", place, random.Float(0.7f, 1.9f),
                              i % 3 == 0 ? palette::SUN_TINT : palette::SKY);
        // Tint and pulse go by the index and use up no random numbers: star 0 is sun-coloured and
        // pulses, star 1 does neither, star 3 is sun-coloured and still.
        if (i % 2 == 0) Pulse(star, Vec2{0.3f}, 3);
    }

    Object& planets = scene.AddChild("Planets").SetOrder(PLANETS);
    AddFar(planets, "earth", {10.4f, -5.6f, 5}, 1.3f);
    AddFar(planets, "ringed_planet", {-20, -9.5f, 28}, 1.8f);
}

/// Kiro flies ahead of the camera through the opening, and then watches.
void AddSaucer(Object& scene) {
    constexpr float OPENING = SensoGameManager::OPENING;
    Object& flight = scene.AddChild("Flight", Vec3{6, 4.8f, 4}).SetOrder(PLANETS);
    flight.Add<Animator>(
        Clip{OPENING}.Move3D(flight, {{0, {-30, -6, -42}}, {0.9f, {-11, -4, -26}}, {OPENING, {0, 0, 0}}}));
    // The hover runs on this child and the flight on its parent, so the two motions add up and
    // neither overwrites the other.
    Object& saucer = AddFar(flight, "saucer_kiro", {}, 0.62f);
    // It hovers slowly, and so in whole pixels.
    saucer.Add<PixelSteps>();
    // The keys at 0 and 4 seconds are equal, so the loop closes without a jump.
    saucer.Add<Animator>(Clip{4}
                             .Loop()
                             .Move(saucer, {{0, {0, 0}}, {2, {0, -0.25f}}, {4, {0, 0}}})
                             .Turn(saucer, {{0, -6}, {2, 4}, {4, -6}}));
}

// "Activate" ends with the faint tint and the scale of 1 that it began with. "An" ends bright at
// 1.6, which is where "Aus" starts, so the game fires these two as a pair, at the result and at
// the restart.
Animator& AddConstellation(Object& scene) {
    const Color faint = palette::SKY.WithAlpha(0.3f), bright = palette::SUN_TINT;
    Object& object = AddFar(scene, "constellation", {-5.4f, 7.1f, 18}, 1.25f, faint).SetOrder(STARS);
    auto& picture = object.Get<SpriteRenderer>();
    return object.Add<Animator>()
        .AddState("Faint")
        .AddOneShot("Activate",
                    Clip{1.4f}
                        .Tint(picture, {{0, faint}, {0.25f, bright}, {0.8f, bright}, {1.4f, faint}})
                        .Scale(object, {{0, 1}, {0.25f, 1.15f}, {1.4f, 1}}))
        .AddTriggered("An",
                      Clip{1}.Tint(picture, {{0, faint}, {1, bright}}).Scale(object, {{0, 1}, {1, 1.6f}}))
        .AddOneShot("Aus",
                    Clip{1}.Tint(picture, {{0, bright}, {1, faint}}).Scale(object, {{0, 1.6f}, {1, 1}}));
}

Asteroid& AddAsteroid(Object& scene, SensoGameManager& game, int id) {
    const AsteroidLook& look = LOOKS[id];
    Object& place = scene.AddChild(fmt::format("AsteroidTouch:{}", id), look.position).SetOrder(ASTEROIDS);
    // The radius for touches is 1.5 * 1.2 = 1.8, more than the rock's own. The nearest neighbours
    // in LOOKS are about 4.5 apart, so their circles do not meet.
    place.Add<TouchArea>(ASTEROID_RADIUS * 1.2f).pressed +=
        [touch = Bind(game, &SensoGameManager::AsteroidTouch, id)](const Pointer&) { touch(); };

    // Set one radius deeper than the rock's centre, on the side away from the camera.
    Object& halo =
        AddFar(place, "glow", {0, 0, ASTEROID_RADIUS}, 1.9f, Lerp(look.color, WHITE, 0.3f)).SetOrder(HALOS);
    Object& body = place.AddChild("Asteroid");
    // Seeds 1 to 5, so that each asteroid has a shape of its own.
    body.AddChild("Rock").Add<MeshRenderer>(CrateredRock(ASTEROID_RADIUS, id + 1));
    auto& asteroid = body.Add<Asteroid>();
    asteroid.m_light = halo.Get<SpriteRenderer>();
    asteroid.fromColor = Lerp(look.color, palette::NIGHT_TINT, 0.1f);
    // Brighter than the light alone could make it.
    asteroid.toColor = (Lerp(look.color, WHITE, 0.18f) * 1.55f).WithAlpha(1);
    asteroid.sound = AudioClip{std::string{"small/asteroids/"} + look.tone};
    return asteroid;
}

}  // namespace

void AddSpace(Object& scene, SensoGameManager& game) {
    game.mainCam = AddFlyingCamera(scene);
    Object& sun = scene.AddChild("Light");
    sun.LookAt({0.5f, -0.6f, 0.65f});
    auto& light = sun.Add<Light>();
    light.direct = {0.46f, 0.48f, 0.36f};
    light.ambient = {0.74f, 0.68f, 0.82f};

    AddSky(scene);
    AddSaucer(scene);
    game.sternenbild = AddConstellation(scene);
    // LOOKS and game.asteroids both have five entries, and the pool in GenerateAsteroidPool holds
    // the ids 0 to 4. Another asteroid needs a change in all three.
    for (int id = 0; id < std::ssize(LOOKS); ++id) game.asteroids[id] = AddAsteroid(scene, game, id);
}

}  // namespace kiro::small
