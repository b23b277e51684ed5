#include "games/small/asteroids/scenes/cratered_rock.h"

#include "engine/core/chance.h"
#include "engine/core/easing.h"
#include "engine/graphics/mesh_shapes.h"

namespace kiro::small {

using namespace engine;

namespace {

/// The same mesh, with each normal the mean of those of the triangles that meet there.
Mesh Smoothed(Mesh mesh) {
    for (Mesh::Vertex& vertex : mesh.vertices) vertex.normal *= 1e-6f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) -> Mesh::Vertex& { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 normal =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (int k = 0; k < 3; ++k) corner(k).normal += normal;
    }
    for (Mesh::Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(vertex.normal);
    return mesh;
}

/// A crater, and the hill or hollow around it.
struct Crater {
    Vec3 direction;
    float width;
    float swell;

    /// From 1 on its floor to 0 at its rim.
    float DepthAt(Vec3 way) const {
        return 1 - Eased(Ease::IN_OUT, InverseLerp(width * 0.6f, width, glm::distance(way, direction)));
    }
    float LiftAt(Vec3 way) const {
        return swell * (1 - Eased(Ease::IN_OUT, glm::distance(way, direction))) -
               DepthAt(way) * width * 0.32f;
    }
};

}  // namespace

Mesh CrateredRock(float radius, int seed) {
    constexpr int CRATERS = 12;
    constexpr float GOLDEN_ANGLE = 137.5f;
    constexpr Color FLOOR{0.8f, 0.74f, 0.84f};
    Random random(seed);
    std::vector<Crater> craters;
    for (int i = 0; i < CRATERS; ++i) {
        const Quat place = Euler({glm::degrees(std::acos(1 - (2 * i + 1.f) / CRATERS)), GOLDEN_ANGLE * i, 0});
        craters.push_back({place * UP, random.Float(0.2f, 0.42f), random.Float(-0.18f, 0.24f)});
    }

    Mesh rock = SphereMesh(1, WHITE, 64);
    for (Mesh::Vertex& vertex : rock.vertices) {
        const Vec3 way = vertex.position;
        vertex.position *= radius;
        for (const Crater& crater : craters) {
            vertex.position += way * crater.LiftAt(way);
            vertex.color = Lerp(vertex.color, FLOOR, crater.DepthAt(way));
        }
    }
    return Smoothed(std::move(rock));
}

}  // namespace kiro::small
