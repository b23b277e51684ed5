/*
 * Appends faces and whole parts to a mesh's lists, so indices already handed out stay valid. Each
 * face or part brings its own vertices and shares none with its neighbours.
 */
#include "engine/graphics/mesh.h"

namespace engine {

void Mesh::AddFace(const std::vector<Vec3>& corners, Color color) {
    constexpr Vec2 UVS[]{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Vec3 normal;
    for (std::size_t i = 2; i < corners.size(); ++i)
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (glm::length(normal) == 0) return;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        vertices.push_back({corners[i], glm::normalize(normal), color, UVS[i % 4]});
        // A fan about the first corner: four corners give 0, 1, 2 and 0, 2, 3.
        if (i >= 2) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

Mesh& Mesh::Add(const Mesh& part, Vec3 position, Vec3 euler, Vec3 scale) {
    const Quat turn = Euler(euler);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : part.vertices) {
        vertex.position = position + turn * (vertex.position * scale);
        // Dividing by the scale keeps normals square to a stretched surface: under scale (2, 1,
        // 1), (1, 1, 0) becomes (0.5, 1, 0) before the turn.
        vertex.normal = glm::normalize(turn * (vertex.normal / scale));
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : part.indices) indices.push_back(first + index);
    // A mirror image would be inside out.
    if (scale.x * scale.y * scale.z < 0)
        std::reverse(indices.end() - std::ssize(part.indices), indices.end());
    return *this;
}

}  // namespace engine
