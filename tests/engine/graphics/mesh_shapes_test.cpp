/*
 * Checks the mesh makers by the volume that their triangles enclose, since a gap or a face turned
 * inwards makes the sum wrong. Each shape is moved, turned and mirrored through Mesh::Add before
 * it is measured. The result must match the table within a share of the expected volume.
 */
#include "engine/graphics/mesh_shapes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Right only for a closed surface whose triangles all face outwards.
float EnclosedVolume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Each triangle spans a signed tetrahedron with the origin, negative when it faces the
        // origin; over a closed surface the parts outside cancel.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshShapes, AreClosedAndFaceOutwardsAlsoWhenMovedAndMirrored) {
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
        float tolerance = 0.02f;
    } cases[] = {
        {"box", BoxMesh({1, 2, 3}, WHITE), 6},
        {"bevelled box", BevelledBoxMesh({1, 2, 3}, 0.1f, WHITE), 5.89f},
        {"sphere", SphereMesh(1, WHITE, 48), 4 * PI / 3},
        {"cylinder", CylinderMesh(1, 2, WHITE, 48), 2 * PI},
        {"cone", ConeMesh(1, 3, WHITE, 48), PI},
        {"torus", TorusMesh(2, 0.5f, WHITE, 48), PI * PI, 0.12f},
        {"prism", PrismMesh(StarOutline(2, 1, 2), 1, WHITE), 4},
        {"rock", RockMesh(1, WHITE, 7), 3.6f, 0.2f},
        {"gem", GemMesh(1, 2, WHITE, 4), 1.53f},
    };
    for (const auto& each : cases) {
        // Mirroring reverses the winding; unless Add turns it back, the box would measure -6.
        const Mesh placed = Mesh{}.Add(each.mesh, {5, 6, 7}, {10, 20, 30}, {-1, 1, 1});
        EXPECT_NEAR(EnclosedVolume(placed), each.volume, each.volume * each.tolerance) << each.name;
    }
}

}  // namespace
}  // namespace engine
