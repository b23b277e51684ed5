/*
 * Builds the board and the things on it out of simple coloured shapes. `BoardMesh` goes through
 * the level's fields and puts blocks, trees, houses and towers into one mesh, using the helpers
 * above it for the columns and their decoration. The other functions each return a single part
 * around its own origin, and the caller places it. `Mesh::Add` appends a shape at a position, with
 * an optional rotation in degrees and an optional scale, and can be chained.
 */
#include "games/robot/models/board_models.h"

#include "app/widgets/palette.h"
#include "engine/graphics/mesh_shapes.h"

namespace kiro::robot {

using namespace engine;
using namespace palette;
using enum Field::Thing;

namespace {

// Cylinders, cones and prisms are built around the y axis. This quarter turn about x lays them
// along z, and the opposite one below stands a flat shape up.
constexpr Vec3 ALONG_Z{90, 0, 0};
constexpr Vec3 FACING_VIEWER{-90, 0, 0};

struct Paint {
    Color coat;
    Color inlay;
};

constexpr Paint PAINTS[]{{CORAL, CORAL_TINT}, {SUN, SUN_TINT},       {SEA, SEA_TINT},
                         {AMBER, AMBER_TINT}, {MEADOW, MEADOW_TINT}, {LAGOON, LAGOON_TINT}};
constexpr Paint BARE_WOOD{SAND_SHADE, SAND};
constexpr Paint PLAIN{STONE_TINT, PAPER};

// The shapes repeat after four kinds: disc, star, triangle, diamond. Callers pass the sum of x, z
// and storey, so neighbouring blocks differ in shape as well as in colour.
Mesh Emblem(int kind, Color color) {
    constexpr float DEPTH = 0.03f;
    switch (kind % 4) {
        case 0: return CylinderMesh(0.15f, DEPTH, color, 14);
        case 1: return PrismMesh(StarOutline(0.19f, 0.09f), DEPTH, color);
        case 2: return PrismMesh({{0, 0.16f}, {-0.18f, -0.13f}, {0.18f, -0.13f}}, DEPTH, color);
        default: return PrismMesh({{0, 0.18f}, {-0.18f, 0}, {0, -0.18f}, {0.18f, 0}}, DEPTH, color);
    }
}

/// Neighbours never share a colour, so that a child can count the fields.
Paint PaintOf(const Field& field, int storey) {
    if (field.IsObstacle()) return BARE_WOOD;
    // Just the topmost block under a switch is plain; the storeys below it keep their colours.
    if (field.thing == SWITCH && storey == field.height - 1) return PLAIN;
    // A step in x, z or height moves 1, 2 or 3 places on among six paints, and none of these is a
    // multiple of six. Field (4, 1) at storey 0 gives 6 and so paint 0; its neighbour in x gets 1,
    // the one in z gets 2 and the block above gets 3. A different number of paints can break this:
    // with three, stacked blocks would match.
    return PAINTS[(field.x + 2 * field.z + 3 * storey) % std::size(PAINTS)];
}

void AddColumn(Mesh& mesh, const Level& level, const Field& field) {
    for (int storey = 0; storey < field.height; ++storey) {
        const Paint paint = PaintOf(field, storey);
        const Vec3 centre{field.x, (storey + 0.5f) * BLOCK_HEIGHT, field.z};
        mesh.Add(BevelledBoxMesh({0.99f, BLOCK_HEIGHT, 0.99f}, 0.055f, paint.coat), centre);
        if (field.IsObstacle()) continue;
        // Three sides get an emblem: left, front and right. The far side is left out, as it faces
        // away from the viewer.
        for (const float turn : {-90.f, 0.f, 90.f}) {
            // The rotation leaves values such as 0.9999, which the conversion to int below would
            // cut down to 0, so they are rounded first.
            const Vec3 out = glm::round(AngleAxis(turn, UP) * -FORWARD);
            const Field* beside = level.At(field.x + int(out.x), field.z + int(out.z));
            // A neighbour hides the side up to its own height. A column of 3 beside one of 2 shows
            // an emblem there on storey 2 alone, while at the board's edge every storey shows one.
            if (beside && beside->HasBlocks() && beside->height > storey) continue;
            const Mesh emblem = Emblem(field.x + field.z + storey, paint.inlay);
            mesh.Add(emblem, centre + out * 0.495f, FACING_VIEWER + UP * turn);
        }
    }
    const Color inlay = field.IsObstacle() ? FOREST_TINT : PaintOf(field, field.height - 1).inlay;
    // The plate is 0.1 thick and its centre lies 0.042 below the top, so it stands out by 0.008.
    // Flush with the block, the two surfaces would flicker.
    mesh.Add(BevelledBoxMesh({0.8f, 0.1f, 0.8f}, 0.04f, inlay), field.Top() - UP * 0.042f);
}

Mesh TreeMesh() {
    Mesh mesh;
    mesh.Add(CylinderMesh(0.08f, 0.24f, EARTH, 8), {0, 0.12f, 0});
    mesh.Add(Faceted(ConeMesh(0.42f, 0.5f, FOREST, 8)), {0, 0.43f, 0});
    // Turned by about half of the 45 degrees between the cone's eight edges, so that its edges
    // fall between those of the cones above and below.
    mesh.Add(Faceted(ConeMesh(0.32f, 0.44f, FOREST_TINT, 8)), {0, 0.68f, 0}, {0, 22, 0});
    return mesh.Add(Faceted(ConeMesh(0.21f, 0.36f, MEADOW, 8)), {0, 0.92f, 0});
}

Mesh HouseMesh() {
    Mesh mesh;
    mesh.Add(BevelledBoxMesh({0.68f, 0.56f, 0.62f}, 0.03f, PAPER), {0, 0.28f, 0});
    mesh.Add(PrismMesh({{0, 0.22f}, {-0.34f, -0.08f}, {0.34f, -0.08f}}, 0.6f, PAPER), {0, 0.62f, 0},
             FACING_VIEWER);
    // The gable rises 0.3 over half a width of 0.34, a slope of about 41 degrees. The two roof
    // slabs tilt by that angle, so a change to the gable needs one here too.
    for (const float side : {-1.f, 1.f}) {
        mesh.Add(BevelledBoxMesh({0.6f, 0.08f, 0.76f}, 0.025f, CORAL), {side * 0.2f, 0.7f, 0},
                 {0, 0, side * -41});
        mesh.Add(BoxMesh({0.03f, 0.18f, 0.24f}, SEA), {side * 0.34f, 0.3f, 0});
    }
    mesh.Add(BevelledBoxMesh({0.12f, 0.26f, 0.12f}, 0.02f, EARTH_TINT), {0.2f, 0.86f, 0.1f});
    mesh.Add(BevelledBoxMesh({0.2f, 0.36f, 0.06f}, 0.025f, EARTH), {-0.14f, 0.17f, -0.3f});
    mesh.Add(BoxMesh({0.17f, 0.17f, 0.03f}, SEA), {0.15f, 0.3f, -0.31f});
    return mesh.Add(CylinderMesh(0.06f, 0.03f, SUN, 10), {0, 0.64f, -0.31f}, ALONG_Z);
}

Mesh TowerMesh() {
    Mesh mesh;
    mesh.Add(CylinderMesh(0.31f, 0.7f, PAPER, 14), {0, 0.35f, 0});
    mesh.Add(CylinderMesh(0.35f, 0.1f, STONE, 14), {0, 0.05f, 0});
    mesh.Add(CylinderMesh(0.37f, 0.1f, SUN, 14), {0, 0.72f, 0});
    mesh.Add(ConeMesh(0.38f, 0.52f, DEEP_TINT, 14), {0, 1.03f, 0});
    mesh.Add(SphereMesh(0.06f, SUN, 8), {0, 1.3f, 0});
    return mesh.Add(BevelledBoxMesh({0.15f, 0.26f, 0.12f}, 0.05f, INK_TINT), {0, 0.42f, -0.27f});
}

/// Squares of `side`, lying flat from `corner` on.
Mesh ChequerMesh(IVec2 count, float side, Vec2 corner) {
    Mesh mesh;
    for (int i = 0; i < count.x * count.y; ++i) {
        // Cells run row by row: with four to a row, number 5 is cell (1, 1). Its sum is even, so
        // it is dark.
        const IVec2 cell{i % count.x, i / count.x};
        const Vec2 at = corner + (Vec2{cell} + 0.5f) * side;
        mesh.Add(BoxMesh({side, 0.02f, side}, (cell.x + cell.y) % 2 ? PAPER_TINT : INK), {at.x, 0, at.y});
    }
    return mesh;
}

}  // namespace

Mesh BoardMesh(const Level& level) {
    Mesh mesh;
    for (const Field& field : level.fields) {
        if (field.HasBlocks()) AddColumn(mesh, level, field);
        if (field.thing == TREE) mesh.Add(TreeMesh(), field.Top());
        if (field.thing == HOUSE) mesh.Add(HouseMesh(), field.Top());
        if (field.thing == TOWER) mesh.Add(TowerMesh(), field.Top());
    }
    return mesh;
}

Mesh CrystalMesh() {
    Mesh mesh = GemMesh(0.25f, 0.74f, BERRY);
    // Facets that differ by more than the light alone make it glitter as it turns.
    for (Mesh::Vertex& vertex : mesh.vertices) {
        // The shade is fixed to the facet and so turns with the crystal. The weight is 1 for a
        // normal along +x and falls to -0.1 along -x. Upper facets go from the plain colour to a
        // bright one, lower ones from a dark colour to the plain one.
        const Color bright = vertex.normal.y > 0 ? Lerp(BERRY_TINT, WHITE, 0.45f) : BERRY;
        vertex.color = Lerp(vertex.normal.y > 0 ? BERRY : Lerp(BERRY_SHADE, INK, 0.25f), bright,
                            0.45f + 0.55f * vertex.normal.x + 0.3f * vertex.normal.z);
    }
    return mesh;
}

Mesh GoalMesh() {
    return Mesh{}
        .Add(ChequerMesh({4, 4}, 0.2f, {-0.4f, -0.4f}), {0, 0.005f, 0})
        .Add(CylinderMesh(0.03f, 1.4f, EARTH_TINT, 8), {0.42f, 0.7f, 0.42f})
        .Add(SphereMesh(0.07f, SUN, 8), {0.42f, 1.43f, 0.42f});
}

Mesh FlagMesh() {
    // Three rows of 0.14 make 0.42, so starting at -0.21 centres the cloth on its origin in
    // height, while in length it begins there.
    return Mesh{}.Add(ChequerMesh({4, 3}, 0.14f, {0, -0.21f}), {}, FACING_VIEWER);
}

Mesh CheckpointMesh() {
    return Mesh{}
        .Add(CylinderMesh(0.4f, 0.04f, DEEP, 20))
        .Add(TorusMesh(0.4f, 0.03f, PAPER_TINT, 20), {0, 0.01f, 0})
        .Add(PrismMesh(StarOutline(0.33f, 0.15f), 0.06f, SUN));
}

Mesh CheckpointStarMesh() {
    Mesh mesh;
    const std::vector<Vec2> outline = StarOutline(0.3f, 0.15f);
    // Two shallow pyramids, back to back, share the outline as their rim. The back takes its
    // corners in the opposite order, so that both sides face outwards. The remainder joins the
    // last corner to the first.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a{outline[i], 0}, b{outline[(i + 1) % outline.size()], 0};
        mesh.AddFace({FORWARD * -0.1f, b, a}, i % 2 ? SUN : SUN_TINT);
        mesh.AddFace({FORWARD * 0.1f, a, b}, i % 2 ? SUN : SUN_TINT);
    }
    return mesh;
}

Mesh SwitchBaseMesh() {
    // The profile is given as radius and height from the bottom up; ending at radius 0 closes the
    // top.
    return LatheMesh({{0.4f, 0}, {0.36f, 0.05f}, {0, 0.05f}}, STONE_SHADE, 20);
}

Mesh SwitchKnobMesh(Color color) {
    return LatheMesh({{0.3f, 0}, {0.3f, 0.1f}, {0.26f, 0.16f}, {0.14f, 0.2f}, {0, 0.21f}}, color, 20);
}

Mesh BridgeFrameMesh(Color color, float height) {
    constexpr float RAIL = 0.26f;
    Mesh mesh;
    for (const float x : {-0.45f, 0.45f}) {
        mesh.Add(CylinderMesh(0.025f, 0.86f, color, 6), {x, RAIL - 0.06f, 0}, ALONG_Z);
        for (const float z : {-0.43f, 0.43f}) {
            // The post runs from `height` below the deck to RAIL above it. For a height of 1 it is
            // 1.26 long with its centre at -0.37, which gives -1 to 0.26.
            mesh.Add(CylinderMesh(0.042f, height + RAIL, color, 8), {x, (RAIL - height) / 2, z});
            mesh.Add(SphereMesh(0.065f, color, 8), {x, RAIL, z});
        }
    }
    return mesh;
}

Mesh BridgeDeckMesh(Color color) {
    constexpr int PLANKS = 5;
    Mesh mesh;
    for (int i = 0; i < PLANKS; ++i) {
        const Color coat = i % 2 ? Lerp(color, WHITE, 0.55f) : color;
        // The centres lie at 0.1, 0.3 and so on up to 0.9, and planks of 0.19 leave narrow gaps
        // between them. Lowering them by half their thickness puts the walking surface at height
        // 0.
        mesh.Add(BevelledBoxMesh({0.86f, 0.1f, 0.19f}, 0.025f, coat), {0, -0.05f, (i + 0.5f) / PLANKS});
    }
    return mesh;
}

Mesh JumpPadFrameMesh() {
    return Mesh{}.Add(TorusMesh(0.39f, 0.06f, PAPER_TINT, 20), {0, 0.05f, 0});
}

Mesh JumpPadSheetMesh() {
    // A pad throws against its forward, so the arrows point back.
    const Mesh arrow = PrismMesh({{0, -0.14f}, {0.21f, 0.08f}, {0, 0.02f}, {-0.21f, 0.08f}}, 0.02f, SUN);
    // The column under the sheet reaches down 0.4, so a sheet lifted by less than that shows no
    // gap beneath it.
    return Mesh{}
        .Add(LatheMesh({{0.3f, -0.4f}, {0.3f, 0}}, STONE_SHADE))
        .Add(CylinderMesh(0.36f, 0.04f, INK, 20), {0, 0.02f, 0})
        .Add(arrow, {0, 0.045f, -0.13f})
        .Add(arrow, {0, 0.045f, 0.1f});
}

Mesh TurbineHousingMesh() {
    // The last point repeats the first, which closes the profile and gives the duct a wall with an
    // inside and an outside.
    const std::vector<Vec2> duct{
        {0.34f, -0.14f}, {0.41f, -0.14f}, {0.44f, 0.14f}, {0.37f, 0.14f}, {0.34f, -0.14f}};
    return Mesh{}
        .Add(BevelledBoxMesh({0.56f, 0.14f, 0.56f}, 0.04f, DEEP), {0, 0.07f, 0})
        .Add(BevelledBoxMesh({0.14f, 0.44f, 0.12f}, 0.03f, DEEP), {0, 0.28f, -0.2f})
        .Add(LatheMesh(duct, SEA, 20), {0, TURBINE_AXLE, 0.06f}, ALONG_Z)
        .Add(TorusMesh(0.41f, 0.045f, PAPER_TINT, 20), {0, TURBINE_AXLE, 0.21f}, ALONG_Z)
        .Add(SphereMesh(0.16f, DEEP_TINT, 10), {0, TURBINE_AXLE, -0.14f}, {}, {1, 1, 1.5f});
}

// Built around its own hub so that it can spin about z; whoever places it has to lift it to
// TURBINE_AXLE to fit the housing.
Mesh TurbineRotorMesh() {
    Mesh mesh;
    mesh.Add(SphereMesh(0.09f, CORAL, 8), {0, 0, 0.04f});
    for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
        // The blade is twisted about its own length before it is turned about the hub, so all four
        // have the same pitch.
        const Mesh blade =
            Mesh{}.Add(SphereMesh(0.15f, SUN, 8), {0, 0.19f, 0}, {0, 30, 0}, {0.75f, 1, 0.16f});
        mesh.Add(blade, {}, {0, 0, turn});
    }
    return mesh;
}

Mesh PondMesh() {
    return Mesh{}
        .Add(TorusMesh(0.42f, 0.06f, PAPER_TINT, 20), {0, 0.06f, 0})
        .Add(TorusMesh(0.42f, 0.06f, CORAL_TINT, 20), {0, 0.15f, 0})
        .Add(CylinderMesh(0.4f, 0.12f, SEA, 20), {0, 0.06f, 0});
}

Mesh FishMesh(Color color) {
    Mesh mesh;
    mesh.Add(SphereMesh(0.12f, color, 8), {}, {}, {0.55f, 0.65f, 1});
    // The turn points the cone's tip forward into the body, so the tail widens towards the back.
    mesh.Add(ConeMesh(0.08f, 0.12f, color, 6), {0, 0, -0.14f}, ALONG_Z, {0.7f, 1, 1});
    for (const float side : {-1.f, 1.f}) mesh.Add(SphereMesh(0.02f, INK, 6), {side * 0.04f, 0.045f, 0.06f});
    return mesh;
}

}  // namespace kiro::robot
