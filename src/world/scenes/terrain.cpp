/*
 * Paints the ground of the home world, from the meadow, street and snow to the beach, the sea bed
 * and the cave. Everything is made of bands between two edges and of polygons, and what is added
 * later covers what is there already. The helpers rely on this: they let neighbouring shapes
 * overlap and leave it to the later one to draw the visible border. AddTerrain therefore fixes the
 * order of the helpers as well.
 */
#include "app/widgets/palette.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

using namespace layout;

namespace {

constexpr float SEA_BED_Y = -12.1f;
constexpr Color SHALLOWS = Color::Hex(0x4FB8D6);
constexpr Color MEADOW_FRONT = Color::Hex(0x7ABF5B);
constexpr Color CAVE_FLOOR = Color::Hex(0x8A5A48);
/// The fields and the village are one meadow across the seam.
constexpr Stretch MEADOW{FIELDS.west - WORLD.Length() - 3, TOWN.west + 3};

void AddMeadow(const Plane& ground) {
    const Edge front = Wavy(-4.35f, 0.28f, 11);
    // Reaches 0.1 below the edge where the front begins, so that no gap shows between the two; the
    // front then covers the overlap.
    ground.Band(MEADOW, Wavy(HORIZON_Y, 0.05f, 9), Shifted(front, -0.1f), palette::MEADOW);
    ground.Band(MEADOW, front, Level(SURFACE_BOTTOM_Y), MEADOW_FRONT);
    const Edge verge = Wavy(-2.72f, 0.08f, 7);
    // The sand path that follows covers all of this strip above the verge, which leaves a shaded
    // rim 0.09 wide along the path's lower side.
    ground.Band(MEADOW, Shifted(verge, 0.1f), Shifted(verge, -0.09f), palette::MEADOW_SHADE);
    ground.Band(MEADOW, Wavy(-1.98f, 0.05f, 5), verge, palette::SAND);
    ground.Strew({"sea/pebbles"}, {.along = {MEADOW.west, MOUNTAIN.west + 2},
                                   .bottom = -2.5f,
                                   .top = -2.3f,
                                   .spacing = 4.5f,
                                   .scale = 0.55f});
}

void AddSnow(const Plane& ground) {
    const std::vector<Vec2> field{
        {42.5f, -1.5f}, {44, -1.35f},   {51, -1.4f},    {57.5f, -1.35f}, {59, -1.5f},   {57.6f, -2.4f},
        {59.4f, -3.2f}, {58.4f, -4},    {60.2f, -4.9f}, {57, -5.6f},     {54, -4.9f},   {51, -5.4f},
        {48.6f, -4.2f}, {45.4f, -4.5f}, {45.6f, -3.2f}, {43, -2.9f},     {44.4f, -2.1f}};
    // The same outline, 0.13 lower and painted first, so that only a thin blue rim looks out below
    // the snow.
    std::vector<Vec2> rim = field;
    for (Vec2& point : rim) point.y -= 0.13f;
    ground.Polygon(Rounded(rim), palette::SKY);
    ground.Polygon(Rounded(field), Color::Hex(0xF6FBFF));
    // Both edges have the same height at 45 and at 57.5, so the track runs out to a point at
    // either end; between 46.5 and 56 it is 0.7 wide.
    ground.Band({45, 57.5f}, Hills({{45, -2.3f}, {46.5f, -2}, {56, -2}, {57.5f, -2.3f}}),
                Hills({{45, -2.3f}, {46.5f, -2.7f}, {56, -2.7f}, {57.5f, -2.3f}}), palette::SKY_TINT);
}

/// Its west end lies under the snow.
void AddStreet(const Plane& ground) {
    const Stretch street = TOWN;
    // The street is painted from the front to the back, each band covering the top of the one
    // before. The pavement is seen down to -2.92, its kerb to -3.08, the road to -4.8 and the
    // front kerb to -4.95. Whoever moves one band must keep these overlaps.
    ground.Band({MEADOW.east - 1, street.east}, Level(-4.7f), Level(SURFACE_BOTTOM_Y), MEADOW_FRONT);
    ground.Band(street, Level(-4.7f), Level(-4.95f), palette::STONE_TINT);
    ground.Band(street, Level(-3), Level(-4.8f), palette::STONE_SHADE);
    ground.Band(street, Level(-2.8f), Level(-3.08f), palette::STONE);
    ground.Band(street, Level(HORIZON_Y + 0.06f), Level(-2.92f), palette::PAPER_SHADE);
    // Dashes 1.1 long with gaps of 1.3; the upper edge is shifted by 0.04 for a slight slant.
    for (float x = street.west + 3.5f; x < street.east - 2; x += 2.4f) {
        ground.Polygon({{x, -4}, {x + 1.1f, -4}, {x + 1.14f, -3.9f}, {x + 0.04f, -3.9f}}, palette::PAPER);
    }
    ground.Strew({"town/paving"}, {.along = {street.west + 4, street.east - 2},
                                   .bottom = -2.55f,
                                   .top = -2.3f,
                                   .spacing = 4.4f,
                                   .eastSheetFrom = QUAY.west,
                                   .eastSheet = "quay"});
}

void AddSea(const WorldSet& set) {
    const float west = SEA.west - 2;
    const float east = SEA.east + 0.5f;
    const float top = SEA_LEVEL_Y - 0.2f;
    // The water goes down to 0.5 below the mean height of the bed, more than the bed's waves of
    // 0.2, so no gap opens in the troughs.
    set.water.Polygon({{west, SEA_BED_Y - 0.5f}, {east, SEA_BED_Y - 0.5f}, {east, top}, {west, top}},
                      SHALLOWS, palette::DEEP);

    const Stretch bed{west, east};
    const Edge middle = Wavy(-13.6f, 0.25f, 8);
    const Edge front = Wavy(-15, 0.3f, 6);
    set.ground.Band(bed, Wavy(SEA_BED_Y, 0.2f, 9), Shifted(middle, -0.1f), Color::Hex(0xE6D9AC));
    set.ground.Band(bed, middle, Shifted(front, -0.1f), Color::Hex(0xD6CBA2));
    set.ground.Band(bed, front, Level(LOWER_BOTTOM_Y), Color::Hex(0xB9BA9E));
}

/// The earth in layers, as far as it can be seen from the lower line and the lifts.
void AddEarth(const Plane& ground, Stretch along) {
    // Each layer reaches 0.1 into the next, which is painted over it. The edges do not depend on
    // `along`, so separate stretches of earth have their layers at the same heights.
    const Edge clay = Wavy(-7, 0.25f, 7);
    const Edge rock = Wavy(-14.4f, 0.3f, 9);
    ground.Band(along, Wavy(SURFACE_BOTTOM_Y + 0.2f, 0.08f, 4), Shifted(clay, -0.1f), palette::EARTH_TINT);
    ground.Band(along, clay, Shifted(rock, -0.1f), palette::EARTH);
    ground.Band(along, rock, Level(LOWER_BOTTOM_Y), palette::EARTH_SHADE);
}

void AddQuay(const Plane& ground) {
    const float x = SEA.west;
    // The earth ends at x - 1, east of every corner on the wall's west side, so the wall painted
    // next covers its straight end.
    AddEarth(ground, {x - 16, x - 1});
    ground.Polygon(Rounded({{x - 2.4f, -5},
                            {x + 0.5f, -5},
                            {x + 0.1f, -7},
                            {x + 0.9f, -8.5f},
                            {x - 0.2f, -10},
                            {x + 0.6f, -12},
                            {x + 0.1f, -14},
                            {x + 1.6f, -18},
                            {x - 3, -18},
                            {x - 1.6f, -13},
                            {x - 2.8f, -10},
                            {x - 1.7f, -8}}),
                   palette::STONE_SHADE, palette::INK_TINT);
    for (const float y : {-7.f, -9.6f, -12.2f, -14.8f}) ground.Put("sea/ledges", {x - 0.9f, y});
}

void AddSand(const Plane& ground) {
    const Stretch sand{BEACH.west - 1.2f, BEACH.east - 2};
    const float x = BEACH.east;
    // This ragged piece begins 2 west of where the straight band of sand ends, and so hides that
    // end.
    ground.Polygon(Rounded({{x - 4, -1.5f},
                            {x - 3, -1.45f},
                            {x + 1, -1.45f},
                            {x + 2.6f, -1.6f},
                            {x + 1, -2.3f},
                            {x + 1.8f, -3.2f},
                            {x - 0.6f, -3.7f},
                            {x + 0.8f, -4.7f},
                            {x - 1, -5.3f},
                            {x - 1, -6},
                            {x - 4, -6}}),
                   palette::SAND);
    ground.Band(sand, Hills({{sand.west, SEA_LEVEL_Y}, {sand.west + 2, HORIZON_Y + 0.08f}}),
                Level(SURFACE_BOTTOM_Y), palette::SAND);
    ground.Band({sand.west, LIFT_X}, Wavy(-4.4f, 0.25f, 8), Level(SURFACE_BOTTOM_Y), Color::Hex(0xEECC94));
}

void AddCaveHollow(const Plane& ground) {
    const float floor = LOWER_Y + 0.5f;
    const float east = CAVE.east + 2;
    // The outline runs along the bottom to the east, up the rounded end and back west under the
    // ceiling. The straight bottom lies 0.3 below the floor line, where the floor band covers it.
    std::vector<Vec2> hollow{{CAVE.west, floor - 0.3f}};
    const std::vector<Vec2> end = {{east - 0.4f, floor - 0.3f},
                                   {east, floor + 1.2f},
                                   {east + 0.1f, floor + 2.6f},
                                   {east - 0.3f, floor + 3.9f}};
    hollow.insert(hollow.end(), end.begin(), end.end());
    const Edge ceiling = Wavy(CAVE_CEILING_Y, 0.18f, 5);
    // Takes a point of the ceiling every 0.3. The limit lies one step beyond the west end, so the
    // last point is never short of it.
    for (float x = east - 1.2f; x > CAVE.west - 0.3f; x -= 0.3f) hollow.emplace_back(x, ceiling(x));
    ground.Polygon(hollow, palette::NIGHT_TINT, Color::Hex(0x553C7C));
    ground.Band({CAVE.west, east - 1}, Wavy(CAVE_CEILING_Y + 0.36f, 0.06f, 3), Shifted(ceiling, -0.05f),
                palette::EARTH_SHADE);
    ground.Band({CAVE.west, east - 0.3f}, Wavy(floor, 0.08f, 4), Wavy(LOWER_Y - 0.7f, 0.12f, 5),
                palette::EARTH_TINT);
    // Its upper edge repeats the lower edge of the band above with the same numbers; change both
    // together, or a gap or an overlap appears.
    ground.Band({CAVE.west, east - 0.3f}, Wavy(LOWER_Y - 0.7f, 0.12f, 5), Wavy(LOWER_Y - 0.85f, 0.12f, 5),
                CAVE_FLOOR);
}

}  // namespace

// The snow must follow the street whose end it covers, the quay must follow the sea, and the
// hollow must come after the earth, since it is not cut out but painted over it.
void AddTerrain(const WorldSet& set) {
    AddMeadow(set.ground);
    AddStreet(set.ground);
    AddSnow(set.ground);
    AddSand(set.ground);
    AddSea(set);
    AddQuay(set.ground);
    AddEarth(set.ground, {CAVE.west, CAVE.east + 14});
    AddCaveHollow(set.ground);
}

}  // namespace kiro::world
