/*
 * Furnishes the sea between the town and the beach with waves, jetties, animals and the bottle
 * that opens the mail scene. AddHarbour calls the helpers first and then places the single pieces.
 * Depth comes from the plane that a thing is put on, and for the waves from a sorting order of
 * their own.
 */
#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "world/scenery/world_water.h"
#include "world/scenes/critters.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

using namespace layout;

namespace {

void AddWaves(const WorldSet& set) {
    // WAVES is 200, above KIRO at 0 and RIDE_FRONT at 100 but below FOREGROUND at 300, so the
    // waves cover Kiro and the rides while the foreground covers the waves.
    Object& sea = set.water.Spot("Sea", {SEA.Centre(), SEA_LEVEL_Y + 0.1f}).SetOrder(order::WAVES);
    sea.size = {SEA.Length(), 4};
    sea.Add<ClipBox>();
    // Measured from the sea's centre, the row begins one tile beyond the west end, where the clip
    // box hides the surplus.
    Object& row = sea.AddChild("WorldWater", Vec2{-SEA.Length() / 2 - WorldWater::TILE_WIDTH, 0});
    // The whole row bobs as one, while each tile drifts west by itself.
    Bob(row, {0, 0.04f}).Add<WorldWater>().movingWaterTemplate = [](Object& tile) {
        tile.Add<SpriteRenderer>(Art("sea/waves"));
        tile.Add<Drift>(-RIGHT * 0.45f);
    };
}

void AddJetty(const WorldSet& set, Stretch along) {
    constexpr float BAY = 2;
    // A whole number of bays is stretched to fill the jetty exactly. The west one, 6.2 long, gets
    // 3 bays of about 2.07; the east one, 5 long, rounds 2.5 up to 3 bays of about 1.67. The
    // stretch must be at least 1 long, or there would be no bay to divide by.
    const float bays = std::round(along.Length() / BAY);
    const float width = along.Length() / bays;
    // x is the middle of a bay, so the loop ends half a bay clear of the east end and small
    // rounding errors add no extra bay.
    for (float x = along.west + width / 2; x < along.east; x += width) {
        set.props.Put("sea/jetty", {x, SURFACE_Y}).localScale.x = width / BAY;
    }
}

void AddBottle(const WorldSet& set) {
    Object& spot = set.foreground.Spot("OpenMailScene", {return_x::MAIL + 1.2f, -3.75f}, 2);
    Sway(Bob(AddArt(spot, "sea/bottle").SetAngle(22)), 8, 3.4f);
    const Rect area = Rect::Around({}, {2, 1.5f});
    AddGlints(spot, area);
    set.Opens(spot, area, &MainMenu::OpenMailScene);
}

void AddWhale(const WorldSet& set) {
    Object& spot = set.water.Behind().Spot("Whale", {145, -2.9f}, 4);
    Object& whale = AddArt(spot, "sea/whale", {}, -0.95f);
    auto& spout = AddParticles(whale, {0.7f, 1.2f},
                               {.sprites = {Art("sea/drop")},
                                .spread = 20,
                                .speed = {2.6f, 4.6f},
                                .life = {1.2f},
                                .size = {0.14f, 0.3f},
                                .gravity = {0, -6, 0}});
    // The drops burst out at 2.2 seconds, shortly before the whale is highest at 2.5. It ends
    // where it began, so the repeat shows no jump.
    Repeating(whale, Clip{5}
                         .Move(whale, {{0, {}}, {2.5f, {0, 0.35f}}, {5, {}}})
                         .At(2.2f, Bind(spout, &ParticleEmitter::Emit, 26)));
}

void AddLeapingFish(const WorldSet& set, float x) {
    // The fish sits 1.9 from the pivot, so turning the arm carries it along an arc. It starts at
    // about y = -4.45, below the sea level of -2.95, and peaks at -1.9. The turn takes 1.7 of the
    // 5.5 seconds; for the rest it stays under water.
    Object& arm = set.water.Behind().Spot("Leap", {x, -3.8f}, 3).AddChild("Arm");
    AddArt(arm, "sea/striped_fish", {0, 1.9f}, 0.55f);
    Repeating(arm, Clip{5.5f}.Easing(Ease::LINEAR).Turn(arm, {{0, 110}, {1.7f, -110}}));
}

}  // namespace

void AddHarbour(const WorldSet& set) {
    AddWaves(set);
    AddJetty(set, WEST_JETTY);
    AddJetty(set, EAST_JETTY);
    AddBottle(set);
    AddWhale(set);
    AddLeapingFish(set, 137.5f);
    AddLeapingFish(set, 150);

    const Plane beyond = set.water.Behind();
    Sway(Bob(beyond.Put("sea/buoy", {131.5f, -2.55f})), 6, 3.3f);
    beyond.Put("sea/seal", {134.8f, -2.7f}, 0.85f);
    for (const auto& [at, scale, seconds] :
         {std::tuple{Vec2{120.9f, -1.13f}, 0.75f, 4.f}, std::tuple{Vec2{157.7f, -1.13f}, -0.75f, 5.f}}) {
        Object& gull = Hop(set.props.Put("sea/seagull", at, scale), 0.08f, seconds);
        AnswersTaps(gull, answer::Leap(gull, 0.45f), "gull");
    }
    for (const Vec2& at : {Vec2{124, 3.2f}, Vec2{127, 2.2f}, Vec2{133, 3.8f}, Vec2{150, 2.6f},
                           Vec2{154, 3.6f}, Vec2{172, 3.9f}}) {
        // The pulse takes the height past zero to -0.4, which folds the flat picture over like a
        // beating wing.
        Pulse(Roam(set.flying.Put("sky/gull", at, 0.8f, 3), {2.5f, 0.4f}, 16), {1, -0.4f}, 1.1f);
    }

    // Boulders hide where the waves end.
    for (const float x : {SEA.west, SEA.east}) set.foreground.Put("sea/breakwater", {x, -4.35f}, 0.95f);
    set.water.Strew({"sea/ripple"}, {.along = {121, 158}, .bottom = -5.1f, .top = -4.1f, .spacing = 2.6f});
    Sway(set.water.Wander("sea/shoal", {128, -4.7f}, 12, 22, 0.8f));
    Sway(set.water.Wander("sea/turtle", {143, -4.7f}, 10, 26, 0.6f));
}

}  // namespace kiro::world
