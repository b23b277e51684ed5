#include "world/scenes/space_scene.h"

#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/ambience.h"
#include "world/character/followers.h"
#include "world/scenes/zones.h"
#include "world/space/elefant_weltall_holder.h"
#include "world/space/erde.h"
#include "world/space/iss_holder.h"

namespace kiro::world {

namespace order = layout::order;

namespace {

constexpr layout::Stretch FLIGHT{-60, 60};
constexpr Vec2 EARTH_AT{0, 1.8f};
constexpr float ORBIT_RADIUS = 2.95f;
/// Of what takes its poses on the beat, every beat.
constexpr float POSES_PER_SECOND = 20;

/// The back key takes the same way home as a tap on the Earth.
class SpaceMenu : public DefaultMenu {
public:
    Ref<Erde> earth;

private:
    void OnBackKey() override { earth->BackToEarth(); }
};

/// A layer that goes along with Kiro by the share `parallax`. `fill` gets one round of it, around the origin,
/// and the length of that round; the layer repeats it so that the ends of the flight look alike.
void AddLayer(ParallaxController& layers, float parallax, int drawingOrder,
              const std::function<void(Object&, float)>& fill) {
    Object& layer = layers.Owner().AddChild("Layer").SetOrder(drawingOrder);
    layers.layer.push_back(layer);
    layers.parallaxValue.push_back(parallax);
    const float round = FLIGHT.Length() * (1 - parallax);
    for (float copy : {-1.f, 0.f, 1.f}) fill(layer.AddChild("Round", Vec2{copy * round, 0}), round);
}

void FillWithStars(Object& round, float length) {
    constexpr Color COLORS[]{palette::PAPER, palette::SUN_TINT, palette::SKY, palette::BERRY_TINT};
    constexpr int COUNT = 84;
    Random random{7};
    for (int i = 0; i < COUNT; ++i) {
        const Vec2 place{length * ((i + random.Float(0, 1)) / COUNT - 0.5f), random.Float(-5.3f, 5.3f)};
        const bool twinkles = i % 4 == 0;
        Object& star = AddSprite(round, "world/space/sparkle", place, COLORS[random.Int(0, 4)]);
        star.SetScale(twinkles ? random.Float(0.6f, 1) : random.Float(0.2f, 0.45f));
        if (!twinkles) continue;
        star.Add<PixelSteps>().inPlace = true;
        star.Add<Animator>(Clip{2.4f}.Loop().Scale(star, {{0, 1}, {1.2f, 0.4f}, {2.4f, 1}})).startTime =
            random.Float(0, 2.4f);
    }
}

void FillWithNebulae(Object& round, float) {
    AddSprite(round, "world/space/nebula", {-7, 2.6f}, palette::BERRY).SetScale(1.3f);
    AddSprite(round, "world/space/nebula", {6.5f, -2.2f}, palette::SEA).SetScale(1.2f).SetAngle(168);
    AddSprite(round, "world/space/nebula", {16, 3}, palette::CORAL).SetAngle(-14);
}

void AddDrifter(Object& round, const std::string& picture, Vec2 place, float size, float swing) {
    Object& body = AddSprite(round, "world/space/" + picture, place).SetScale(size);
    body.Add<PixelSteps>().inPlace = true;
    // Where its swing turns it quickly, it still changes the picture only on the beat.
    body.Add<Animator>(Clip{6}
                           .Loop()
                           .PosedAt(POSES_PER_SECOND)
                           .Turn(body, {{0, -swing}, {3, swing}, {6, -swing}})
                           .Move(body, {{0, {0, 0}}, {3, {0, 0.25f}}, {6, {0, 0}}}))
        .startTime = Repeat(place.x, 6);
}

void FillWithPlanets(Object& round, float) {
    AddDrifter(round, "ringed_planet", {-29, -0.6f}, 0.7f, 6);
    AddDrifter(round, "moon", {-23, 3}, 0.7f, 8);
    AddDrifter(round, "comet", {-18, -1}, 1, 3);
    AddDrifter(round, "striped_planet", {-12.5f, 2.8f}, 1.1f, 5);
    AddDrifter(round, "moon", {-6.2f, 0.4f}, 1, 8);
    AddDrifter(round, "ringed_planet", {6.6f, -0.8f}, 1, 6);
    AddDrifter(round, "red_planet", {12.5f, 2}, 1.1f, 10);
    AddDrifter(round, "comet", {18, 3.8f}, 1, 3);
    AddDrifter(round, "striped_planet", {23, -1.4f}, 0.8f, 5);
    AddDrifter(round, "red_planet", {30, 2.6f}, 0.8f, 10);
}

void FillWithRocks(Object& round, float length) {
    constexpr int COUNT = 22;
    Random random{3};
    for (int i = 0; i < COUNT; ++i) {
        const Vec2 place{length * ((i + random.Float(0.2f, 0.8f)) / COUNT - 0.5f), random.Float(-5, -2)};
        AddDrifter(round, "rock", place, random.Float(0.4f, 1), 30);
    }
}

void AddSky(Object& scene, const Character& kiro) {
    kiro.camera.background = palette::NIGHT;
    auto& layers = scene.AddChild("Sky").Add<ParallaxController>();
    layers.Kiro = kiro.controller.Owner();
    AddLayer(layers, 0.7f, order::SKY, FillWithNebulae);
    AddLayer(layers, 0.8f, order::FAR, FillWithStars);
    AddLayer(layers, 0.45f, order::MIDDLE, FillWithPlanets);
    AddLayer(layers, 0, order::NEAR, FillWithRocks);
}

/// The Earth keeps up with Kiro, so that the way home is always in sight.
Erde& AddEarth(Object& scene, const Character& kiro) {
    Object& follower = scene.AddChild("FollowKiro").SetOrder(order::TOUCHABLE);
    follower.Add<FollowKiro>().Kiro = kiro.controller.Owner();
    Object& place = follower.AddChild("Home", EARTH_AT - Vec2{0, layout::SURFACE_Y});

    Object& globe = place.AddChild("Erde");
    auto& earth = globe.Add<Erde>();
    earth.erdeGFX = AddSprite(globe, "world/space/earth").SetScale(0.92f);
    // It turns slowly, and so in steps that move its rim by a pixel.
    earth.erdeGFX->Add<PixelSteps>().inPlace = true;
    earth.speed = 6;
    earth.kiro = kiro.controller;
    auto& button = globe.Add<Button>(2.f);
    button.clicked += MenuSoundManager::PlayWhoosh;
    button.clicked += Bind(earth, &Erde::BackToEarth);
    return earth;
}

Label& AddCountdown(Object& canvas) {
    Object& card = AddCard(canvas, "Countdown", anchor::TOP_RIGHT, {-230, -CORNER_INSET}, {390, 130},
                           palette::NIGHT_TINT);
    AddImage(card, "world/space/station", anchor::LEFT, {110, 0}, 0.7f);
    return AddText(card, "", {.size = 72, .color = palette::SUN, .bold = true}, anchor::RIGHT, {-100, 0},
                   {180, 110});
}

void AddStation(Object& earthsPlace, Label& countdown) {
    constexpr int DOTS = 48;
    for (int dot = 0; dot < DOTS; ++dot) {
        const Vec2 place = AngleAxis(360.f * dot / DOTS, FORWARD) * RIGHT * ORBIT_RADIUS;
        AddSprite(earthsPlace, "world/space/sparkle", place, palette::SKY.WithAlpha(0.4f)).SetScale(0.22f);
    }
    Object& pivot = earthsPlace.AddChild("Orbit");
    // It circles slowly, and so turns on the beat with the Earth and the planets.
    pivot.Add<PixelSteps>();
    Object& station = AddSprite(pivot, "world/space/station", {ORBIT_RADIUS, 0}).SetScale(0.85f);
    station.name = "SpeedUpISS";
    station.Add<PixelSteps>();
    auto& holder = pivot.Add<ISSHolder>();
    holder.ISS = station;
    holder.Countdown = countdown;
    auto& button = station.Add<Button>();
    button.clicked += MenuSoundManager::PlayButtonPressed;
    button.clicked += Bind(holder, &ISSHolder::SpeedUpISS);
}

void AddElephant(Object& scene, const Character& kiro) {
    Object& object = scene.AddChild("ElefantWeltallHolder").SetOrder(order::PROPS);
    Object& elephant = object.AddChild("Elefant");
    // Beside the Earth and the rocket; mirroring the holder takes him to their other side.
    Object& picture = AddSprite(elephant, "world/space/astronaut", {-4.6f, 0}).SetScale(0.8f);
    // `inwards` is 1 from the bottom edge and -1 from the top. He takes his poses on the beat, twenty a
    // second, as the rocket's Kiro does beside him.
    const auto visit = [&](float inwards, float upright) {
        const Vec2 hidden{0, -0.8f * inwards}, shown{0, 2.4f * inwards};
        return Clip{4.8f}
            .PosedAt(POSES_PER_SECOND)
            .Move(picture, {{0, hidden}, {1.1f, shown}, {3.6f, shown}, {4.7f, hidden}})
            .Turn(picture, {{0, upright},
                            {1.4f, upright - 12},
                            {2.1f, upright + 8},
                            {2.8f, upright - 12},
                            {3.6f, upright}});
    };
    elephant.Add<Animator>()
        .AddState("Away")
        .AddState("Top", visit(-1, 180))
        .AddState("Bottom", visit(1, 0))
        .AddTransition({.to = "Top", .trigger = "Top", .blend = 0})
        .AddTransition({.to = "Bottom", .trigger = "Bottom", .blend = 0});
    elephant.SetActive(false);

    auto& holder = object.Add<ElefantWeltallHolder>();
    holder.kiro = kiro.controller.Owner();
    holder.elefant = elephant;
    holder.RandomXRange = {-0.8f, 0.8f};
    holder.RandomSpawnRange = {5, 9};
}

}  // namespace

void BuildSpaceScene(Object& scene) {
    auto& menu = AddScreen<SpaceMenu>(scene, scene_name::WORLD);
    const Character kiro = AddRocketKiro(scene);
    AddRoundTrip(scene, kiro, FLIGHT);
    AddAmbience(scene, AMBIENT::WELTALL);
    AddSky(scene, kiro);
    AddElephant(scene, kiro);

    Object& canvas = AddCanvas(scene);
    Erde& earth = AddEarth(scene, kiro);
    AddStation(*earth.Owner().Parent(), AddCountdown(canvas));
    menu.earth = earth;
    Button& back = AddBackButton(canvas);
    back.clicked += MenuSoundManager::PlayButtonPressed;
    back.clicked += Bind(earth, &Erde::BackToEarth);
}

}  // namespace kiro::world
