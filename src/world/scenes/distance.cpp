/*
 * Builds the backdrop behind the world in four layers: sky, far mountains, middle hills with the
 * sea, and near hills with the dunes. AddDistance makes a parallax controller and registers each
 * layer with the share of Kiro's movement it follows, from 1 for the sky down to 0.25 for the
 * nearest. The helpers then fill the layers in their own coordinates, not the world's. Ground is
 * drawn as bands under an edge, and the same edge gives the height for what stands on it.
 */
#include "app/widgets/motions.h"
#include "app/widgets/palette.h"
#include "engine/graphics/shape.h"
#include "world/character/followers.h"
#include "world/scenery/weather.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

/// The ground hides what lies lower.
constexpr float FOOT_Y = -1.9f;
constexpr Color ZENITH = Color::Hex(0x7CCBF2);
constexpr Color HAZE = Color::Hex(0xF2FCF8);

// Sun and moon sit at opposite ends of one arm, whose pivot is level with the foot of the sky.
// Unturned, the moon stands at 4.3 and the sun at -8.1, under the ground; half a turn swaps them.
void AddSun(Object& sky) {
    constexpr float ARM = 6.2f;
    Object& arm = sky.AddChild("Sonne", Vec2{0, -1.9f});
    arm.Add<Sonne>();
    Object& sun = arm.AddChild("Sun", Vec2{0, -ARM});
    // The rays are a drawing of their own, so that they can spin while the disc only sways.
    Spin(AddArt(sun, "sky/sun_rays", {}, 0.85f), 50);
    Sway(AddArt(sun, "sky/sun", {}, 0.85f), 5, 7);
    Object& moon = arm.AddChild("Moon", Vec2{0, ARM});
    Sway(AddArt(moon, "sky/moon"), 5, 7);
}

void AddClouds(Object& sky) {
    constexpr float OUT_OF_SIGHT = 17;
    // The clouds drift from right to left over 34 units at a constant height, so a duration of 110
    // means about 0.31 units a second. The x given here is merely where a cloud stands when the
    // scene is built.
    const auto cloud = [&](const char* art, Vec2 at, float scale, float duration) {
        Object& drifting = AddArt(sky, art, at, scale);
        drifting.Add<PixelSteps>().inPlace = true;
        auto& wolke = drifting.Add<Wolke>();
        wolke.duration = duration;
        wolke.StartPos = {OUT_OF_SIGHT, at.y, 0};
        wolke.EndPos = {-OUT_OF_SIGHT, at.y, 0};
    };
    cloud("sky/wisp", {-6, 4.6f}, 0.8f, 130);
    cloud("sky/wisp", {14, 2.3f}, -0.7f, 160);
    cloud("sky/cloud", {8, 3.8f}, 0.85f, 110);
}

// This layer moves fully with Kiro, so a rectangle 48 wide is enough however far he goes.
void AddSky(Object& sky) {
    constexpr float HALF_WIDTH = 24;
    constexpr float TOP = 7;
    sky.SetOrder(layout::order::SKY);
    sky.Add<Shape>(
        std::vector<Vec2>{{-HALF_WIDTH, FOOT_Y}, {HALF_WIDTH, FOOT_Y}, {HALF_WIDTH, TOP}, {-HALF_WIDTH, TOP}},
        ZENITH, HAZE);
    AddSun(sky);
    AddClouds(sky);
}

void AddFarMountains(const Plane& far) {
    // The plane behind takes clouds and peaks, so the ridge covers the feet of the peaks.
    const Plane beyond = far.Behind();

    for (const Vec2& at : {Vec2{-9.5f, 3.2f}, Vec2{13, 4.3f}, Vec2{23, 2.5f}, Vec2{35.5f, 2.2f}}) {
        Bob(beyond.Put("sky/cloud", at, -0.62f, 1), {0.5f, 0}, 23);
    }
    beyond.Put("sky/peak", {-5.5f, -0.9f}, 0.85f);
    beyond.Put("sky/peak", {3.5f, -0.8f}, -0.95f);
    beyond.Put("sky/peak", {11.5f, -1}, 0.7f);
    const Edge ridge = Hills(
        {{-17, -0.5f}, {-11, 0.9f}, {-6, 0.3f}, {0, 1}, {6, 0.2f}, {12, 0.8f}, {17, 0.4f}, {23, -0.5f}});
    // The range of a band matches the first and last point of its edge, here -17 and 23; change
    // them together.
    far.Band({-17, 23}, ridge, Level(-0.9f), Color::Hex(0xBCDDD8));
}

// The sea's upper edge at -0.35 is the horizon. The rainbow's foot lies below it, on the plane
// behind, and so vanishes in the water.
void AddFarSea(const Plane& middle) {
    middle.Band({54, 102}, Level(-0.35f), Level(FOOT_Y), Color::Hex(0x9BDAEC));
    middle.Behind().Put("sky/rainbow", {72.5f, -0.5f}, 0.95f);
    middle.Put("sky/island", {72.5f, -0.6f});
    middle.Put("sky/island", {88, -0.5f}, -0.7f);
    Sway(middle.Wander("sky/steamer", {63, -0.7f}, 6, 50, 0.8f), 1);
    Sway(middle.Wander("sky/yacht", {76, -0.95f}, 7, 45, 0.8f));
    // The farther yacht is both higher and smaller than the nearer one.
    Sway(middle.Wander("sky/yacht", {83, -0.65f}, 3, 37, 0.55f));
    middle.Strew({"sea/ripple"},
                 {.along = {60, 94}, .bottom = -1.4f, .top = -0.6f, .spacing = 2.1f, .scale = 0.55f});
}

void AddMiddleHills(const Plane& middle) {
    // Both ends run down to FOOT_Y, so the hills sink away instead of breaking off in a vertical
    // side.
    const Edge hills = Hills({{-39, FOOT_Y},
                              {-31, 0.5f},
                              {-26, -0.1f},
                              {-20, 0.9f},
                              {-14, 0},
                              {-7, 0.8f},
                              {0, -0.2f},
                              {6, 0.4f},
                              {10, 0},
                              {16, 1.1f},
                              {23, -0.1f},
                              {30, 0.4f},
                              {40, -0.2f},
                              {54, 0.1f},
                              {63, FOOT_Y}});
    middle.Band({-39, 63}, hills, Level(FOOT_Y), Color::Hex(0xAEDBA8));
    // Lower than the hills behind it throughout, so the field reads as lying on their slope.
    const Edge corn = Hills({{-34, FOOT_Y}, {-27, -0.5f}, {-22, -0.7f}, {-16, -0.3f}, {-8, FOOT_Y}});
    middle.Band({-34, -8}, corn, Level(FOOT_Y), Color::Hex(0xF3EBAE));

    // The foot is sunk 0.15 below the edge, or a wide drawing would show a gap on a slope. The
    // object is returned so that something can be hung on it, like the rotors of the turbines.
    const auto plant = [&](const char* art, float x, float scale = 1) -> Object& {
        return middle.Put(art, {x, hills(x) - 0.15f}, scale, 1);
    };
    for (const float x : {-33.f, -25.f, -14.f, -9.5f, 5.f, 10.5f, 13.f, 29.f, 57.f})
        plant("sky/grove", x, 0.85f);
    for (const float x : {-28.f, -3.f, 19.5f, 22.f, 25.5f}) plant("inland/wood", x, 0.9f);
    plant("inland/hamlet", -6.8f, 0.9f);
    plant("inland/castle", 16, 0.9f);
    // The hub's height is in the turbine's own units: 2.6 at a scale of 0.9 is 2.34 on the layer.
    for (const float x : {-30.8f, -21.5f, -19.f, -16.6f})
        Spin(AddArt(plant("inland/turbine", x, 0.9f), "inland/turbine_rotor", {0, 2.6f}), 7);

    const Plane beyond = middle.Behind();
    // Only the middle one, at 43.5, is mirrored, which keeps the repeated drawing from looking
    // like a pattern.
    for (const float x : {35.f, 43.5f, 52.f})
        beyond.Put("sky/skyline", {x, -0.5f}, x < 40 || x > 50 ? 0.9f : -1.05f);
    beyond.Put("inland/tv_tower", {39.3f, -0.6f});
    middle.Put("sky/crane", {57.2f, -1.2f}, 0.9f);
}

void AddNearHills(const Plane& near) {
    const Edge hills = Hills({{-56, FOOT_Y},
                              {-48, -0.6f},
                              {-42, -1.1f},
                              {-35, -0.5f},
                              {-28, -1.1f},
                              {-21, -0.4f},
                              {-14, -1},
                              {-7, -0.5f},
                              {3, -1.1f},
                              {13, -0.7f},
                              {17, -1},
                              {23, -0.2f},
                              {30, -1},
                              {40, -0.6f},
                              {50, -1.1f},
                              {84, -1},
                              {91, FOOT_Y}});
    near.Band({-56, 91}, hills, Level(FOOT_Y), Color::Hex(0xB9E08A));
    const Edge dunes = Hills({{118, FOOT_Y},
                              {123, -1.05f},
                              {128, -1.4f},
                              {134, -0.8f},
                              {138, -1.2f},
                              {141, -0.9f},
                              {146, FOOT_Y}});
    near.Band({118, 146}, dunes, Level(FOOT_Y), palette::SAND_TINT);
    // The water reaches 6 units past the end of the hills at 91 and 6 past the start of the dunes
    // at 118, so neither shore shows a gap. It goes deeper than FOOT_Y because the ripples below
    // lie as low as -2.7.
    near.Band({85, 124}, Wavy(-1.62f, 0.04f, 3), Level(-3.6f), Color::Hex(0x7CCDE4));

    for (const float x : {-47.f, -36.f, -27.f, -20.f, -12.5f, 14.f, 19.5f, 27.f, 44.f}) {
        near.Put("inland/apple_tree", {x, hills(x) - 0.2f}, 0.4f);
        // The bush stands 1.3 to the side and asks for the height there, not at the tree.
        near.Put("inland/bush", {x + 1.3f, hills(x + 1.3f) - 0.25f}, 0.5f);
    }
    for (const float x : {-41.f, -33.f, -23.f, 22.f, 23.4f, 24.3f})
        Pulse(near.Put("fields/sheep", {x, hills(x) - 0.3f}, 0.36f));
    for (const float x : {123.f, 127.f, 133.f, 135.f, 140.f})
        near.Put("beach/marram", {x, dunes(x) - 0.15f}, 0.5f);
    // Six rows from 49 to 83.5. The remainder of x by 2 picks the side: 62.8 leaves 0.8 and stays
    // as drawn, 69.7 leaves 1.7 and is mirrored.
    for (float x = 49; x < 86; x += 6.9f)
        near.Put("sky/back_houses", {x, -1.6f}, std::fmod(x, 2.f) < 1 ? 1.05f : -1.05f);
    near.Strew({"sea/ripple"},
               {.along = {90, 119}, .bottom = -2.7f, .top = -1.9f, .spacing = 1.7f, .scale = 0.8f});
}

}  // namespace

void AddDistance(Object& scene, Object& kiro) {
    Object& distance = scene.AddChild("Distance");
    auto& parallax = distance.Add<ParallaxController>();
    parallax.Kiro = kiro;
    // The controller's two lists are filled side by side, so that a share and its layer have the
    // same index. Add layers only through here.
    const auto layer = [&](const char* name, float followsKiro) -> Object& {
        parallax.parallaxValue.push_back(followsKiro);
        return *parallax.layer.emplace_back(distance.AddChild(name));
    };
    // A layer that follows Kiro is that much shorter than the world, and so closes where the world does.
    const auto plane = [&](const char* name, float followsKiro, int order) {
        // The length shrinks with the share followed: when Kiro walks 10 units, 7.5 of the near
        // layer pass him, 5 of the middle and 2 of the far.
        return Plane{layer(name, followsKiro).Add<Strip>(layout::WORLD.Length() * (1 - followsKiro)), order};
    };

    // The sky takes a plain layer, since at a share of 1 its strip would have a length of 0.
    AddSky(layer("Sky", 1));
    AddFarMountains(plane("Far", 0.8f, layout::order::FAR));
    const Plane middle = plane("Middle", 0.5f, layout::order::MIDDLE);
    AddFarSea(middle);
    AddMiddleHills(middle);
    AddNearHills(plane("Near", 0.25f, layout::order::NEAR));
}

}  // namespace kiro::world
