#include "games/small/asteroids/scenes/cratered_rock.h"

#include "engine/core/chance.h"
#include "engine/graphics/mesh_shapes.h"

namespace kiro::small {

using namespace engine;

namespace {

constexpr int CRATERS = 11;
constexpr Color SURFACE{0.92f, 0.92f, 0.92f};
constexpr Color CRATER_FLOOR{0.68f, 0.62f, 0.76f};

/// A crater on the top of a ball of radius 1.
Mesh Crater(float width) {
    constexpr int SIDES = 14;
    Mesh crater =
        LatheMesh({{width * 1.25f, -0.02f}, {width * 1.1f, 0.035f}, {width, 0.04f}, {width * 0.9f, 0.01f}},
                  WHITE, SIDES);
    crater.Add(LatheMesh({{width * 0.92f, 0.012f}, {width / 2, 0.012f}, {0, 0.012f}}, CRATER_FLOOR, SIDES));
    for (Mesh::Vertex& vertex : crater.vertices) {
        vertex.position =
            glm::normalize(Vec3{vertex.position.x, 1, vertex.position.z}) * (1 + vertex.position.y);
    }
    return crater;
}

}  // namespace

Mesh CrateredRock(float radius, int seed) {
    // Turning by this angle from one to the next spreads the craters evenly.
    constexpr float GOLDEN_ANGLE = 137.5f;
    Random random(seed);
    Mesh rock = SphereMesh(1, SURFACE, 24);
    for (int i = 0; i < CRATERS; ++i) {
        const float fromPole = glm::degrees(std::acos(1 - (2 * i + 1.f) / CRATERS));
        rock.Add(Crater(random.Float(0.12f, 0.33f)), {}, {fromPole, GOLDEN_ANGLE * i, 0});
    }

    // A slow wave along each axis turns the ball into a lump.
    constexpr float WAVE_HEIGHT = 0.045f;
    constexpr float WAVE_NUMBER = 4;
    const Vec3 phase{random.Float(0, 2 * PI), random.Float(0, 2 * PI), random.Float(0, 2 * PI)};
    for (Mesh::Vertex& vertex : rock.vertices) {
        const Vec3 wave = glm::sin(glm::normalize(vertex.position) * WAVE_NUMBER + phase);
        vertex.position *= radius * (1 + WAVE_HEIGHT * (wave.x + wave.y + wave.z));
    }
    return rock;
}

}  // namespace kiro::small
