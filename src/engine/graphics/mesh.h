#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Coloured triangles. Seen from outside, the corners of each run clockwise.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
        /// Fractions of the picture, from its bottom left.
        Vec2 uv;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// A flat, convex face. A picture lies on the first four corners: bottom left, top left, top right,
    /// bottom right.
    void AddFace(const std::vector<Vec3>& corners, Color color = WHITE);
    /// Takes in a copy of `part`, scaled, turned by Euler angles and moved, in that order.
    Mesh& Add(const Mesh& part, Vec3 position = Vec3{0}, Vec3 euler = Vec3{0}, Vec3 scale = Vec3{1});
};

}  // namespace engine
