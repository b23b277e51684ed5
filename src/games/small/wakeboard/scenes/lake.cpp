/*
 * Builds the scenery along the whole track: gradient bands and far pictures at growing depth,
 * water tiles, and an invisible floor for each lane. The sky and shore are scattered once from a
 * single random sequence, while the near water is handed to the generator as two templates. The
 * goal is built apart from the lake and returned, so that the caller can pass it on to whoever
 * places it. What covers what is settled by the shared drawing orders together with z, where a
 * larger z is further away.
 */
#include "games/small/wakeboard/scenes/lake.h"

#include "app/widgets/motions.h"
#include "app/widgets/palette.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/sprite_renderer.h"
#include "games/small/wakeboard/contacts.h"
#include "games/small/wakeboard/scenes/lanes.h"
#include "games/small/wakeboard/wakeboard_object_pool_item.h"
#include "games/small/wakeboard/water.h"

namespace kiro::small {

using namespace engine;

namespace {

// The run begins at x = 0, so this much scenery lies behind the start.
constexpr float LAKE_START = -140;
/// The far things stand on the rider's water plane, and the camera's perspective makes them pass slowly.
constexpr float WATER = RIDER_LANE.waterLine;
constexpr float SHORE_Z = 30;
constexpr float MOUNTAINS_Z = 60;
constexpr float CLOUDS_Z = 80;
constexpr float SKY_Z = 100;

Sprite Art(const std::string& id) {
    return "small/wakeboard/" + id;
}

void AddBand(Object& parent, float z, float top, float bottom, Color topColor, Color bottomColor) {
    // The bands run 200 units past the scenery at both ends, from -340 to 840, because the
    // perspective shows more width the further back a band stands.
    constexpr float LEFT = LAKE_START - 200, RIGHT = LAKE_END + 200;
    parent.AddChild("Band", Vec3{0, 0, z})
        .Add<Shape>(std::vector<Vec2>{{LEFT, bottom}, {RIGHT, bottom}, {RIGHT, top}, {LEFT, top}}, topColor,
                    bottomColor);
}

void AddFar(Object& parent, const std::string& id, Vec3 position, float scale) {
    // Sets the whole position, z included, in place of the one that AddSprite gave.
    AddSprite(parent, Art(id)).SetScale(scale).localPosition = position;
}

void AddSky(Object& scene, Random& random) {
    Object& sky = scene.AddChild("Sky").SetOrder(lake_order::SKY);
    AddBand(sky, SKY_Z, 50, -16, palette::SKY, palette::PAPER);
    // Gaps average 60 units, which makes about 13 clouds over the 780 units of lake. The random
    // gap is never below 45, so the loop must end.
    for (float x = LAKE_START; x < LAKE_END; x += random.Float(45, 75)) {
        AddFar(sky, "cloud", {x, random.Float(14, 32), CLOUDS_Z}, random.Float(4, 7));
    }
    for (float x = LAKE_START; x < LAKE_END; x += random.Float(60, 90)) {
        AddFar(sky, "mountains", {x, -7, MOUNTAINS_Z}, random.Float(5.5f, 8));
    }
}

void AddShore(Object& scene, Random& random) {
    const std::array<std::string, 3> stretches{"village_shore", "lighthouse_shore", "palm_shore"};
    constexpr float STRETCH_LENGTH = 39;
    Object& shore = scene.AddChild("Shore").SetOrder(lake_order::SHORE);
    // The 780 units hold exactly 20 stretches of 39: the one with i = 20 would start at 640, which
    // is no longer below LAKE_END. The three pictures take turns, so i = 3 shows the village
    // again.
    for (int i = 0; LAKE_START + i * STRETCH_LENGTH < LAKE_END; ++i) {
        AddFar(shore, stretches[i % stretches.size()], {LAKE_START + i * STRETCH_LENGTH, WATER, SHORE_Z}, 4);
    }

    Object& surface = scene.AddChild("Surface").SetOrder(lake_order::LAKE);
    // The top edge meets the foot of the shore pictures: same depth, same height.
    AddBand(surface, SHORE_Z, WATER, -24, Lerp(palette::SEA_TINT, palette::SKY, 0.4f), palette::SEA);
    // Begins 30 units behind the start and lies at depths from 2 to 20, in front of the shore at
    // 30.
    for (float x = -30; x < LAKE_END; x += random.Float(3, 7)) {
        AddFar(surface, "glitter", {x, WATER, random.Float(2, 20)}, 1);
    }
    for (float x = 26; x < LAKE_END; x += random.Float(60, 100))
        AddFar(surface, "sailboat", {x, WATER, 22}, 2.6f);
}

/// As an obstacle too deep to run into, the water arms the jump of whoever lands on it.
void AddWaterLine(Object& scene, Lane lane) {
    constexpr float DEPTH = 10;
    // The box is placed by its centre, so half the depth is taken off to bring its top to the
    // water line. In the rider's lane the centre is at -2.7 - 5 = -7.7, and halfway along the lake
    // at x = 250.
    Object& line = scene.AddChild("Baseline", Vec2{(LAKE_START + LAKE_END) / 2, lane.waterLine - DEPTH / 2});
    lane.Admit(line.Add<BoxCollider2D>(Vec2{LAKE_END - LAKE_START, DEPTH}));
    // Otherwise the sound for grinding along an obstacle would go with plain riding on the water.
    line.Add<Obstacle>().playGrindSound = false;
    line.Add<Baseline>();
}

void BuildTile(Object& tile, const std::string& id, float crest, int order) {
    tile.name = id;
    tile.Add<WakeboardObjectPoolItem>();
    // The crest is a height in the scene; taking off TILE_Y makes it relative to a tile that
    // stands at TILE_Y.
    AddSprite(tile, Art(id), {0, crest - WaterGenerator::TILE_Y}).SetOrder(order);
}

/// Of the flowing water only its wavy edges and what swims in it change the picture as it flows, so only
/// those flow: over the flat body, which the still tiles carry. A flowing tile then redraws a few thin
/// bands and not the whole lake below the elephant.
void BuildFlowingTile(Object& tile, float crest) {
    BuildTile(tile, "moving_water", crest, lake_order::MOVING_WATER);
    for (const char* id : {"moving_swell", "moving_deep_swell", "water_fish", "water_bubbles"})
        AddSprite(tile, Art(id), {0, crest - WaterGenerator::TILE_Y}).SetOrder(lake_order::MOVING_WATER);
    tile.Add<Water>();
}

void AddWater(Object& scene, Object& rider) {
    // The crests stand above the water lines, so that things lie in the water and not on it.
    constexpr float STILL_CREST = WATER + 0.1f;
    // The crests come to -2.6 for the still water and -3.3 for the flowing water.
    constexpr float MOVING_CREST = ELEPHANT_LANE.waterLine + 0.1f;
    constexpr float TILES_END = MOVING_CREST - 2.8f;
    constexpr Color DEPTHS = Color::Hex(0x256B9B);

    auto& water = scene.AddChild("WaterGenerator").Add<WaterGenerator>();
    water.kiro = rider;
    // Neither template captures anything, as the heights are compile-time constants. So both can
    // still be run after this function has returned.
    water.waterTemplate = [](Object& tile) {
        BuildTile(tile, "still_water", STILL_CREST, lake_order::STILL_WATER);
        AddSprite(tile, Art("moving_water_body"), {0, MOVING_CREST - WaterGenerator::TILE_Y})
            .SetOrder(lake_order::WATER_BODY);
    };
    water.movingWaterTemplate = [](Object& tile) { BuildFlowingTile(tile, MOVING_CREST); };
    // Fills the picture from the tiles' lower end at -3.3 - 2.8 = -6.1 down to -10.
    AddBand(scene.AddChild("Depths").SetOrder(lake_order::SPRAY), 0, TILES_END, -10, DEPTHS, palette::DEEP);
    AddWaterLine(scene, RIDER_LANE);
    AddWaterLine(scene, ELEPHANT_LANE);
}

ParticleStyle Confetti() {
    return {.sprites = {"app/scenery/white_star", "app/scenery/white_sparkle"},
            .colors = {palette::CORAL, palette::SUN, palette::BERRY, palette::MEADOW, palette::AMBER},
            .perSecond = 45,
            .burst = 70,
            .duration = 3,
            .area = {24, 3, 0},
            .direction = -UP,
            .spread = 50,
            .speed = {1, 4},
            .life = {2, 3},
            .size = {0.3f, 0.6f},
            .spin = {-200, 200},
            .gravity = {0, -1.2f, 0}};
}

}  // namespace

void AddLake(Object& scene, Object& rider) {
    // The landscape is always the same.
    Random random{7};
    // Sky and shore draw from the same sequence, one after the other. An extra draw in the sky, or
    // a swap of the two calls, would move everything placed after it.
    AddSky(scene, random);
    AddShore(scene, random);
    AddWater(scene, rider);
}

Object& AddGoal(Object& scene) {
    constexpr float ABOVE_ANY_JUMP = 60;
    Object& goal = scene.AddChild("Ziel", Vec2{0, WATER}).SetOrder(lake_order::OBSTACLES);
    AddSprite(goal, Art("goal"), {1, 0}).SetScale(0.92f);
    // Centred on the water line, the zone reaches 30 units up and 30 down, so a rider in mid-jump
    // still passes through it.
    auto& zone = goal.Add<BoxCollider2D>(Vec2{1, ABOVE_ANY_JUMP});
    zone.isTrigger = true;
    // The elephant is in the other lane and goes through the arch ahead of the rider without
    // touching the zone.
    RIDER_LANE.Admit(zone);

    auto& trigger = goal.Add<WakeboardGoalTrigger>();
    trigger.effect =
        goal.AddChild("Confetti", Vec2{7, 7}).SetOrder(lake_order::SPRAY).Add<ParticleEmitter>(Confetti());
    trigger.Star = Sway(AddSprite(goal, Art("star"), {1, 1.9f}), 10, 1.6f);
    return goal;
}

}  // namespace kiro::small
