/*
 * Builds the room around the board: the carpet with its border and trim, the toys lying on it and
 * the wooden floor. `CarpetArea` derives the carpet from the level, and the other carpet functions
 * call it again, so their pieces fit together. The toys have to be scattered first, because the
 * carpet and its trim take their places to darken the ground under them. Shadows are not cast at
 * run time here but worked out per vertex by `ShadeAt`. Rectangles and points on the ground hold x
 * and z, so their `y` is the world's z.
 */
#include "games/robot/models/nursery_models.h"

#include "app/widgets/palette.h"
#include "engine/core/chance.h"
#include "engine/graphics/mesh_shapes.h"

namespace kiro::robot {

using namespace engine;
using namespace palette;

namespace {

// The carpet keeps this shape, width to depth, whatever the board's shape is. The margin below is
// the least space on each side of the board.
constexpr Vec2 CARPET_PROPORTIONS{1.4f, 1};
constexpr Vec2 CARPET_MARGIN{4.2f, 4};
/// The width of a cell of the carpet's mesh; the shadows are as soft as this.
constexpr float CARPET_CELL = 1.f / 3;
constexpr Color SHADOW{0.66f, 0.66f, 0.8f};
/// Units of the carpet's print to a world unit, as with all art, so that it is woven alike on every carpet.
constexpr float PRINT_UNITS = 100;
/// One repeat of the print, and the rim of the next ones that its picture holds all round.
constexpr Vec2 PRINT_REPEAT{420, 330};
constexpr float PRINT_RIM = 16;
/// The width of the border's band, in units of the print.
constexpr float BORDER = 49;

constexpr Vec3 ALONG_X{0, 0, 90};
constexpr Vec3 ALONG_Z{90, 0, 0};

Mesh BallMesh() {
    Mesh mesh;
    mesh.Add(SphereMesh(0.4f, CORAL, 16));
    // The ball's radius at a height of 0.13 is about 0.378 and 0.4 at its middle, so a stripe of
    // 0.385 and 0.41 lies just outside it.
    mesh.Add(LatheMesh({{0.385f, -0.13f}, {0.41f, 0}, {0.385f, 0.13f}}, PAPER_TINT));
    // Tilted about its centre first and raised by its radius afterwards, so it still touches the
    // ground at height 0.
    return Mesh{}.Add(mesh, {0, 0.4f, 0}, {0, 0, 35});
}

Mesh RingTowerMesh() {
    Mesh mesh;
    mesh.Add(CylinderMesh(0.38f, 0.08f, SAND_SHADE), {0, 0.04f, 0});
    // The rings shrink from 0.28 to 0.115 while they climb from 0.15 to 0.57. After the loop `y`
    // is one step above the last ring, which is where the ball on top goes.
    float radius = 0.28f, y = 0.15f;
    for (const Color ring : {BERRY, SEA, MEADOW, SUN}) {
        mesh.Add(TorusMesh(radius, 0.085f, ring, 12), {0, y, 0});
        radius -= 0.055f;
        y += 0.14f;
    }
    return mesh.Add(SphereMesh(0.12f, CORAL, 10), {0, y + 0.02f, 0});
}

Mesh CrayonsMesh() {
    Mesh mesh;
    float z = -0.25f;
    for (const Color wax : {CORAL, SUN, FOREST_TINT}) {
        Mesh crayon =
            LatheMesh({{0, -0.4f}, {0.065f, -0.4f}, {0.065f, 0.26f}, {0.045f, 0.261f}, {0, 0.44f}}, wax, 8);
        crayon.Add(CylinderMesh(0.07f, 0.34f, PAPER, 8), {0, -0.08f, 0});
        // `z` also drives the sideways shift and the turn: at -0.25, 0 and 0.25 the crayons are
        // turned by -17.5, 0 and 17.5 degrees, so they lie like a fan.
        mesh.Add(crayon, {z * 0.4f, 0.07f, z}, ALONG_X + UP * (z * 70));
        z += 0.25f;
    }
    return mesh;
}

Mesh EngineMesh() {
    Mesh mesh;
    mesh.Add(BevelledBoxMesh({0.95f, 0.12f, 0.4f}, 0.03f, SAND_SHADE), {0, 0.16f, 0});
    mesh.Add(CylinderMesh(0.17f, 0.55f, FOREST_TINT, 12), {0.16f, 0.37f, 0}, ALONG_X);
    mesh.Add(BevelledBoxMesh({0.34f, 0.42f, 0.38f}, 0.03f, SEA), {-0.27f, 0.42f, 0});
    mesh.Add(BoxMesh({0.18f, 0.15f, 0.39f}, SKY_TINT), {-0.27f, 0.49f, 0});
    mesh.Add(BevelledBoxMesh({0.44f, 0.08f, 0.46f}, 0.03f, CORAL), {-0.27f, 0.66f, 0});
    mesh.Add(LatheMesh({{0.05f, 0}, {0.1f, 0.2f}, {0, 0.2f}}, SUN, 10), {0.3f, 0.52f, 0});
    // One cylinder through the whole engine stands for a pair of wheels: at 0.5 it sticks out 0.05
    // on each side of the 0.4 wide base. Its centre is as high as its radius, so it rests on the
    // ground.
    for (const float x : {-0.28f, 0.02f, 0.32f})
        mesh.Add(CylinderMesh(0.12f, 0.5f, CORAL, 12), {x, 0.12f, 0}, ALONG_Z);
    return mesh;
}

Mesh DuckMesh() {
    Mesh mesh;
    mesh.Add(SphereMesh(0.26f, SUN), {0, 0.21f, 0}, {}, {1.35f, 0.85f, 1});
    mesh.Add(ConeMesh(0.12f, 0.24f, SUN, 8), {-0.34f, 0.33f, 0}, {0, 0, 50});
    mesh.Add(SphereMesh(0.18f, SUN), {0.18f, 0.52f, 0});
    mesh.Add(SphereMesh(0.1f, AMBER_SHADE, 8), {0.37f, 0.49f, 0}, {}, {1.1f, 0.4f, 0.9f});
    for (const float side : {-1.f, 1.f}) mesh.Add(SphereMesh(0.03f, INK, 6), {0.27f, 0.58f, side * 0.125f});
    return mesh;
}

Mesh DrumMesh() {
    Mesh mesh;
    mesh.Add(CylinderMesh(0.34f, 0.36f, SEA), {0, 0.2f, 0});
    // Narrower than the body but reaching 0.4 instead of 0.38, so it shows on top as the skin.
    mesh.Add(CylinderMesh(0.32f, 0.38f, PAPER), {0, 0.21f, 0});
    for (const float y : {0.04f, 0.39f}) mesh.Add(TorusMesh(0.34f, 0.04f, CORAL), {0, y, 0});
    const Mesh stick =
        Mesh{}.Add(CylinderMesh(0.02f, 0.7f, EARTH_TINT, 6)).Add(SphereMesh(0.06f, SUN, 8), UP * 0.35f);
    return mesh.Add(stick, {0.14f, 0.46f, 0}, ALONG_X + UP * 25.f);
}

Mesh DieMesh() {
    Mesh mesh;
    mesh.Add(BevelledBoxMesh(Vec3{0.44f}, 0.06f, PAPER_TINT));
    // Each pip is a rod slightly longer than the cube, 0.45 against 0.44, and so shows on two
    // opposite faces at once. Three run upwards, two along z and one along x.
    const Mesh pip = CylinderMesh(0.04f, 0.45f, INK, 8);
    for (const float at : {-0.1f, 0.f, 0.1f}) mesh.Add(pip, {at, 0, at});
    for (const float at : {-0.09f, 0.09f}) mesh.Add(pip, {at, at, 0}, ALONG_Z);
    return Mesh{}.Add(mesh.Add(pip, {}, ALONG_X), {0, 0.22f, 0});
}

Rect BoardArea(const Level& level) {
    Rect area;
    // Grows only the far corner. The near one stays as `Rect` starts out, so the fields are
    // expected to count up from there.
    for (const Field& field : level.fields) area.max = glm::max(area.max, Vec2{field.x, field.z});
    return area;
}

/// From 0 in the light to 1 in the full shade of the blocks.
float ShadeOfBoard(const Level& level, Vec2 point) {
    constexpr float BLUR = 0.42f;
    float shade = 0;
    for (const Field& field : level.fields) {
        if (!field.HasBlocks()) continue;
        // What stands on an obstacle also casts a shadow, so such a field counts as one block
        // taller.
        const float height = field.Top().y + (field.IsObstacle() ? BLOCK_HEIGHT : 0);
        // How far the light carries the shadow of the top along the ground. A light of (0.5, -1,
        // 0) and a height of 2 give (1, 0). The light has to point downwards, and at a slant,
        // since the next step divides by the length of this vector.
        const Vec2 cast = Vec2{DAYLIGHT.x, DAYLIGHT.z} * (height / -DAYLIGHT.y);
        const Vec2 offset = point - Vec2{field.x, field.z};
        // Finds the nearest place on the way from the field to the end of its shadow. The clamp
        // keeps it between the two, so the shadow is the field's square swept along that way.
        const Vec2 fromCast = offset - cast * Clamp01(glm::dot(offset, cast) / glm::dot(cast, cast));
        // The distance to a square with sides of 1, and 0 inside it. A point off by 0.8 and 0.2 is
        // 0.3 away, which gives a shade of 1 - 0.3 / 0.42, about 0.29.
        const float distance = glm::length(glm::max(glm::abs(fromCast) - 0.5f, 0.f));
        // Takes the darkest field and not the sum, so overlapping shadows do not add up. Starting
        // from 0 also drops the negative values of distant fields.
        shade = std::max(shade, 1 - distance / BLUR);
    }
    return shade;
}

float ShadeOfToys(const Toys& toys, Vec2 point) {
    constexpr Vec2 CAST{0.16f, 0};
    float shade = 0;
    for (const Vec2& place : toys.places) {
        // The bounds are reversed so that the shade grows towards the toy: nothing from 0.7 on,
        // 0.4 at 0.475 and 0.8 at 0.25.
        shade = std::max(shade, 0.8f * InverseLerp(0.7f, 0.25f, glm::distance(point, place + CAST)));
    }
    return shade;
}

/// The carpet's colour under the shadows of the board and the toys.
Color ShadeAt(const Level& level, const Toys& toys, Vec2 point) {
    return Lerp(WHITE, SHADOW, std::max(ShadeOfBoard(level, point), ShadeOfToys(toys, point)));
}

/// The x and z of a point of the print, given in its units from the carpet's far left corner.
Vec2 PointOfPrint(Rect area, Vec2 print) {
    // The print's y runs towards the viewer and the world's z away from them, so y is subtracted:
    // print (100, 200) lies 1 to the right and 2 nearer than the far left corner.
    return {area.min.x + print.x / PRINT_UNITS, area.max.y - print.y / PRINT_UNITS};
}

/// A flat, convex polygon on the carpet, given as x and z, facing up whichever way round it is given.
void AddFlat(Mesh& mesh, std::vector<Vec2> corners, Color color) {
    float turning = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // Sums twice the signed area, whose sign tells the direction of the corners. For (0, 0),
        // (1, 0), (1, 1) it is 1, so they are reversed. Without this, polygons that pass through
        // `PointOfPrint`, which mirrors them, would face down.
        turning += a.x * b.y - b.x * a.y;
    }
    if (turning > 0) std::ranges::reverse(corners);
    std::vector<Vec3> placed;
    for (const Vec2& corner : corners) placed.push_back({corner.x, 0, corner.y});
    mesh.AddFace(placed, color);
}

}  // namespace

Rect CarpetArea(const Level& level) {
    const Rect least = BoardArea(level).Grown(CARPET_MARGIN);
    const Vec2 scale = least.Size() / CARPET_PROPORTIONS;
    // The larger scale wins, so neither margin is cut. Fields up to (9, 4) need 17.4 by 12; the
    // scales are about 12.43 and 12, and the carpet becomes 17.4 by 12.43 around the same centre.
    return Rect::Around(least.Centre(), CARPET_PROPORTIONS * std::max(scale.x, scale.y));
}

Toys ScatterToys(const Level& level, int seed) {
    constexpr int TRIES = 200;
    constexpr float ELBOW_ROOM = 2;
    const std::vector<Mesh> box{BallMesh(), EngineMesh(),    CrayonsMesh(), DuckMesh(),
                                DieMesh(),  RingTowerMesh(), DrumMesh()};
    const Rect area = CarpetArea(level).Grown(Vec2{-1});
    Random random(seed);
    Toys toys;
    // The limit on tries ends the search on a carpet with too little room, and the level then gets
    // fewer toys.
    for (int i = 0; i < TRIES && toys.places.size() < box.size(); ++i) {
        const Vec2 place = area.At({random.Float(0, 1), random.Float(0, 1)});
        const auto crowds = [&](Vec2 other) { return glm::distance(place, other) < ELBOW_ROOM; };
        // Seen at a slant, a tall field covers the carpet behind it.
        const auto hides = [&](const Field& field) {
            // Keeps clear of the field and of the ground it covers behind it: a field at z 3 with
            // its top at 1 also blocks the surroundings of z 4.6.
            return crowds({field.x, field.z + field.Top().y + 0.6f}) || crowds({field.x, field.z});
        };
        if (std::ranges::any_of(toys.places, crowds) || std::ranges::any_of(level.fields, hides)) continue;
        // The count of toys already placed moves the choice on, so a rejected place uses up no
        // toy. With seed 2 the first toy is the crayons, then the duck, and after the last entry
        // it starts over.
        const Mesh& toy = box[(toys.places.size() + seed) % box.size()];
        toys.mesh.Add(toy, {place.x, 0, place.y},
                      UP * (random.Float(-45, 45) + (place.x > area.Centre().x ? 180 : 0)));
        toys.places.push_back(place);
    }
    return toys;
}

Mesh CarpetMesh(const Level& level, const Toys& toys) {
    const Rect area = CarpetArea(level);
    const Vec2 size = area.Size() * PRINT_UNITS;
    Mesh mesh;
    // A patch for each repeat of the print, or the part of one that the carpet holds, in cells; from the far
    // edge, where the print begins, as its picture has it.
    for (float top = 0; top < size.y; top += PRINT_REPEAT.y) {
        for (float left = 0; left < size.x; left += PRINT_REPEAT.x) {
            // The last patch in a row or column is cut to what is left of the carpet.
            const Vec2 reach = glm::min(PRINT_REPEAT, size - Vec2{left, top});
            // A full repeat of 420 by 330 needs 12.6 by 9.9 cells, rounded up to 13 by 10. The
            // cells then shrink a little to fill the patch exactly.
            const glm::uvec2 cells{glm::ceil(reach / (CARPET_CELL * PRINT_UNITS))};
            // Indices count from the patch's own first vertex. Patches share no vertices, since
            // the print jumps back to its beginning at each seam.
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (std::uint32_t row = 0; row <= cells.y; ++row) {
                for (std::uint32_t column = 0; column <= cells.x; ++column) {
                    // From the patch's near left corner, in units of the print.
                    const Vec2 in = Vec2{column, cells.y - row} / Vec2{cells} * reach;
                    const Vec2 point = PointOfPrint(area, {left + in.x, top + in.y});
                    // Skips the rim round the picture: the left edge of a repeat is at 16 / 452
                    // and not at 0. Smoothing at a seam then reads the rim, which continues the
                    // pattern.
                    const Vec2 uv = (Vec2{in.x, in.y} + PRINT_RIM) / (PRINT_REPEAT + 2 * PRINT_RIM);
                    // `before` is the vertex in the same column one row nearer. In row 0 it wraps
                    // round, which does no harm, as it is used from row 1 on.
                    const auto at = first + row * (cells.x + 1) + column, before = at - cells.x - 1;
                    mesh.vertices.push_back(
                        {{point.x, 0, point.y}, UP, ShadeAt(level, toys, point), {uv.x, 1 - uv.y}});
                    if (row > 0 && column > 0)
                        mesh.indices.insert(mesh.indices.end(),
                                            {before - 1, at - 1, at, before - 1, at, before});
                }
            }
        }
    }
    return mesh;
}

Mesh CarpetBorderMesh(const Level& level) {
    const Rect area = CarpetArea(level);
    const Rect inner = area.Grown(Vec2{-BORDER / PRINT_UNITS});
    Mesh mesh;
    // Two strips over the full width and two between them, so that nothing overlaps in the
    // corners.
    for (const Rect& side :
         {Rect{area.min, {area.max.x, inner.min.y}}, Rect{{area.min.x, inner.max.y}, area.max},
          Rect{{area.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
          Rect{{inner.max.x, inner.min.y}, {area.max.x, inner.max.y}}}) {
        AddFlat(mesh,
                {{side.min.x, side.min.y}, {side.min.x, side.max.y}, side.max, {side.max.x, side.min.y}},
                WHITE);
    }
    return mesh;
}

Mesh CarpetTrimMesh(const Level& level, const Toys& toys) {
    constexpr float DOT_RADIUS = 8, DOTS_APART = 50, DOT_LINE = 25, LINE = 56, LINE_WIDTH = 14;
    constexpr float RAINBOW_WIDTH = 15;
    constexpr int DOT_CORNERS = 12, RAINBOW_STEPS = 24;
    const Rect area = CarpetArea(level);
    const Vec2 size = area.Size() * PRINT_UNITS;
    Mesh mesh;
    // A polygon in units of the print.
    const auto lay = [&](std::vector<Vec2> corners, Color color) {
        for (Vec2& corner : corners) corner = PointOfPrint(area, corner);
        AddFlat(mesh, corners, color);
    };
    const auto frame = [&](float inset, float width) {
        // `inset` is the distance from the carpet's edge to the middle of the line. For 56 and a
        // width of 14 the line covers 49 to 63 and so starts exactly where the BORDER band ends.
        const Rect outer = Rect{{0, 0}, size}.Grown(Vec2{width / 2 - inset});
        const Rect inner = outer.Grown(Vec2{-width});
        for (const Rect& side :
             {Rect{outer.min, {outer.max.x, inner.min.y}}, Rect{{outer.min.x, inner.max.y}, outer.max},
              Rect{{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
              Rect{{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}}) {
            lay({side.min, {side.min.x, side.max.y}, side.max, {side.max.x, side.min.y}}, PAPER);
        }
    };
    frame(LINE, LINE_WIDTH);
    const Rect dotted = Rect{{0, 0}, size}.Grown(Vec2{-DOT_LINE});
    const auto dot = [&](Vec2 centre) {
        std::vector<Vec2> corners;
        for (int i = 0; i < DOT_CORNERS; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / DOT_CORNERS;
            corners.push_back(centre + DOT_RADIUS * Vec2{std::cos(angle), std::sin(angle)});
        }
        lay(corners, PAPER);
    };
    // Evenly along each side, from corner to corner.
    const Vec2 corners[]{dotted.min, {dotted.min.x, dotted.max.y}, dotted.max, {dotted.max.x, dotted.min.y}};
    for (std::size_t side = 0; side < std::size(corners); ++side) {
        const Vec2 from = corners[side], to = corners[(side + 1) % std::size(corners)];
        // Rounds to a whole number of gaps and stretches them to fit: a side of 1430 gets 29 dots,
        // about 49.3 apart.
        const int dots = std::max(1, static_cast<int>(std::lround(glm::distance(from, to) / DOTS_APART)));
        // Stops short of `to`, because the next side starts with a dot at that corner.
        for (int i = 0; i < dots; ++i) dot(Lerp(from, to, static_cast<float>(i) / static_cast<float>(dots)));
    }
    // Two rainbows, in opposite corners.
    for (const Vec2& centre : {Vec2{200, 170}, size - Vec2{210, 110}}) {
        float radius = 66;
        for (const Color band : {CORAL_TINT, SUN_TINT, LAGOON_TINT}) {
            for (int step = 0; step < RAINBOW_STEPS; ++step) {
                const auto along = [&](int at, float r) {
                    // Half a circle in steps of 7.5 degrees, from left to right. The negative sine
                    // bends it towards the far edge, as the print's y points to the viewer.
                    const float angle = glm::pi<float>() * static_cast<float>(at) / RAINBOW_STEPS;
                    return centre + r * Vec2{-std::cos(angle), -std::sin(angle)};
                };
                const float outside = radius + RAINBOW_WIDTH / 2, inside = radius - RAINBOW_WIDTH / 2;
                lay({along(step, inside), along(step, outside), along(step + 1, outside),
                     along(step + 1, inside)},
                    band);
            }
            // Bands 15 wide at 66, 50 and 34 leave a gap of 1 between them.
            radius -= 16;
        }
    }
    // Each corner in the shade that falls there.
    for (Mesh::Vertex& vertex : mesh.vertices)
        vertex.color = vertex.color * ShadeAt(level, toys, {vertex.position.x, vertex.position.z});
    return mesh;
}

Mesh FloorMesh(Rect carpet) {
    constexpr Vec2 BOARD{6, 1.1f};
    constexpr float JOINT = 0.025f;
    constexpr float DEPTH = -0.06f;
    const Rect room = carpet.Grown(Vec2{16});
    Mesh mesh;
    const auto lay = [&](Rect part, float y, Color color) {
        mesh.AddFace({{part.min.x, y, part.min.y},
                      {part.min.x, y, part.max.y},
                      {part.max.x, y, part.max.y},
                      {part.max.x, y, part.min.y}},
                     color);
    };
    Random random;
    for (float z = room.min.y; z < room.max.y; z += BOARD.y) {
        // Each row starts at a random distance outside the room, up to one board, so the joints
        // between rows do not line up.
        for (float x = room.min.x - random.Float(0, BOARD.x); x < room.max.x; x += BOARD.x) {
            const Rect board = Rect{{x, z}, Vec2{x, z} + BOARD}.Grown(Vec2{-JOINT});
            const Color wood = Lerp(SAND, SAND_SHADE, random.Float(0.1f, 0.6f));
            // A board that lies wholly under the carpet would never be seen and is left out; one
            // that is partly covered is laid whole.
            if (carpet.Intersection(board) != board) lay(board, DEPTH, wood);
        }
    }
    // The fringe at both ends. Tassels 0.4 long are centred 0.2 outside, so they begin at the
    // carpet's edge, and they lie halfway between its height and the floor's.
    for (float z = carpet.min.y + 0.1f; z < carpet.max.y; z += 0.22f) {
        for (const float x : {carpet.min.x - 0.2f, carpet.max.x + 0.2f})
            lay(Rect::Around({x, z}, {0.4f, 0.1f}), DEPTH / 2, PAPER_TINT);
    }
    return mesh;
}

}  // namespace kiro::robot
