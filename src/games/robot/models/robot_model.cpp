/*
 * Builds the robot's pieces out of coloured boxes, cylinders, spheres and a prism. Each function
 * starts from an empty mesh, adds primitives at an offset and, where needed, a turn in degrees,
 * and returns the result by value, so the pieces share no state and can be built in any order.
 * Parts that meet overlap a little, so a changed size may call for a changed offset beside it.
 */
#include "games/robot/models/robot_model.h"

#include "app/widgets/palette.h"
#include "engine/graphics/mesh_shapes.h"

namespace kiro::robot {

using namespace engine;
using namespace palette;

namespace {

// Cylinders stand along y until turned; a quarter turn about z lays them along x.
constexpr Vec3 ALONG_X{0, 0, 90};
constexpr Vec3 ALONG_Z{90, 0, 0};

}  // namespace

Mesh RobotTracksMesh() {
    Mesh mesh;
    mesh.Add(BoxMesh({0.4f, 0.1f, 0.44f}, STONE_SHADE), {0, 0.14f, 0});
    for (const float side : {-1.f, 1.f}) {
        mesh.Add(BevelledBoxMesh({0.17f, 0.2f, 0.68f}, 0.06f, INK), {side * 0.24f, 0.1f, 0});
        for (const float z : {-0.2f, 0.f, 0.2f}) {
            // Wheels are 0.19 wide against the track's 0.17, and hubs 0.21, so each shows 0.01
            // beyond the one before on both sides.
            mesh.Add(CylinderMesh(0.07f, 0.19f, STONE, 10), {side * 0.24f, 0.1f, z}, ALONG_X);
            mesh.Add(CylinderMesh(0.03f, 0.21f, AMBER, 6), {side * 0.24f, 0.1f, z}, ALONG_X);
        }
    }
    return mesh;
}

Mesh RobotBodyMesh() {
    Mesh mesh;
    mesh.Add(BevelledBoxMesh({0.6f, 0.58f, 0.56f}, 0.07f, PAPER_TINT), {0, 0.48f, 0});
    // The visor reaches round the corners, and the arrow on top shows the front from behind as well.
    mesh.Add(BevelledBoxMesh({0.62f, 0.3f, 0.22f}, 0.06f, DEEP), {0, 0.55f, 0.2f});
    // Its front lies at 0.28 + 0.05 = 0.33, just ahead of the frame's 0.31; further back it would
    // vanish inside.
    mesh.Add(BevelledBoxMesh({0.52f, 0.25f, 0.1f}, 0.045f, NIGHT), {0, 0.55f, 0.28f});
    mesh.Add(PrismMesh({{0, 0.14f}, {-0.18f, -0.06f}, {0.18f, -0.06f}}, 0.03f, MEADOW_SHADE),
             {0, 0.775f, 0.09f});
    mesh.Add(BoxMesh({0.13f, 0.03f, 0.15f}, MEADOW_SHADE), {0, 0.775f, -0.04f});

    float x = -0.13f;
    for (const Color lamp : {LAGOON, SUN, CORAL}) {
        mesh.Add(CylinderMesh(0.04f, 0.04f, lamp, 8), {x, 0.32f, 0.28f}, ALONG_Z);
        x += 0.13f;
    }
    mesh.Add(BevelledBoxMesh({0.36f, 0.3f, 0.1f}, 0.03f, STONE), {0, 0.46f, -0.29f});
    for (const float y : {0.39f, 0.46f, 0.53f})
        mesh.Add(BoxMesh({0.24f, 0.03f, 0.02f}, INK_TINT), {0, y, -0.34f});
    return mesh;
}

Mesh RobotFaceMesh() {
    Mesh mesh;
    for (const float side : {-1.f, 1.f}) {
        mesh.Add(BevelledBoxMesh({0.09f, 0.13f, 0.05f}, 0.024f, LAGOON_TINT), {side * 0.12f, 0.02f, 0});
        // The two halves of the mouth tilt opposite ways and meet in the middle.
        mesh.Add(BoxMesh({0.06f, 0.022f, 0.02f}, LAGOON_TINT), {side * 0.025f, -0.065f, 0.005f},
                 {0, 0, side * 25});
    }
    return mesh;
}

Mesh RobotAntennaMesh() {
    return Mesh{}
        .Add(CylinderMesh(0.05f, 0.05f, STONE, 8))
        .Add(CylinderMesh(0.016f, 0.18f, STONE_SHADE, 6), {0, 0.09f, 0})
        .Add(SphereMesh(0.06f, CORAL, 10), {0, 0.21f, 0});
}

Mesh RobotArmMesh() {
    Mesh mesh;
    mesh.Add(SphereMesh(0.07f, SEA, 8));
    mesh.Add(CylinderMesh(0.028f, 0.24f, STONE_SHADE, 6), {0, 0, 0.12f}, ALONG_Z);
    for (const float side : {-1.f, 1.f}) {
        mesh.Add(BevelledBoxMesh({0.06f, 0.045f, 0.14f}, 0.015f, AMBER), {0, side * 0.04f, 0.28f},
                 {side * -25, 0, 0});
    }
    return mesh;
}

}  // namespace kiro::robot
