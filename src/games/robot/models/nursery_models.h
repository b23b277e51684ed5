#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "games/robot/level.h"

// The room around the board.
namespace kiro::robot {

/// Where the light falls from the window.
inline const engine::Vec3 DAYLIGHT = glm::normalize(engine::Vec3{0.5f, -0.82f, 0.12f});

/// The toys that lie about.
struct Toys {
    engine::Mesh mesh;
    /// Where each lies on the carpet, as x and z.
    std::vector<engine::Vec2> places;
};

/// What the carpet covers, as x and z: well more than the board, in the proportions of its picture.
engine::Rect CarpetArea(const Level& level);
/// Toys around the board and clear of it; the same for the same seed.
Toys ScatterToys(const Level& level, int seed);
/// The carpet, ready for its repeating print, with the soft shadows of the board and the toys.
engine::Mesh CarpetMesh(const Level& level, const Toys& toys);
/// The band along the carpet's edge, to be laid over it in a colour that the print shows through.
engine::Mesh CarpetBorderMesh(const Level& level);
/// What is sewn onto the carpet: a line and a row of dots along the border, and a rainbow in two corners.
engine::Mesh CarpetTrimMesh(const Level& level, const Toys& toys);
/// The floorboards around the carpet.
engine::Mesh FloorMesh(engine::Rect carpet);

}  // namespace kiro::robot
