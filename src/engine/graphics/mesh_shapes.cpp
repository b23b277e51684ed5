/*
 * Builds meshes from sizes, profiles and outlines. Round shapes are profiles swept about the
 * vertical axis by LatheMesh, and the sphere, rock and gem rework what it returns. Boxes and
 * lathed shapes set their normals first and let AddTriangle choose the winding to match, while
 * prisms and faceted meshes go through Mesh::AddFace, where the order of the corners decides the
 * normal. A reversed normal in the first group, or a reversed corner order in the second, turns
 * faces inside out.
 */
#include "engine/graphics/mesh_shapes.h"

#include <array>
#include <map>

#include "engine/core/chance.h"

namespace engine {
namespace {

/// The cosine of the bend from which on a profile has an edge.
constexpr float SHARP_BEND = 0.6f;

/// Adds a triangle of a shape whose normals point outwards, unless it has no area.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    if (facing == Vec3{0}) return;
    // The vertex normals decide the winding, so callers may pass the corners in either direction.
    if (glm::dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners must go round the quad. Where two neighbours share a place, as at the tip of a cone,
// one triangle has no area and is dropped, and the other closes the gap.
void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

/// Adds a ring of vertices about the axis, and gives the index of its first.
std::uint32_t AddRing(Mesh& mesh, Vec2 point, Vec2 normal, Color color, int sides) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int side = 0; side < sides; ++side) {
        const Vec3 out = AngleAxis(360.f * side / sides, UP) * FORWARD;
        mesh.vertices.push_back({out * point.x + UP * point.y, out * normal.x + UP * normal.y, color});
    }
    return first;
}

/// Points of a circle, anticlockwise from its lowest; `turns` 0.5 gives its right half.
std::vector<Vec2> Arc(Vec2 centre, float radius, float turns, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = 2 * PI * turns * step / steps;
        points.push_back(centre + radius * Vec2{std::sin(angle), -std::cos(angle)});
    }
    return points;
}

}  // namespace

Mesh BoxMesh(Vec3 size, Color color) {
    return BevelledBoxMesh(size, 0, color);
}

Mesh BevelledBoxMesh(Vec3 size, float bevel, Color color) {
    // Each of the eight corners, numbered by one bit an axis, has a vertex for each of its three faces.
    Mesh mesh;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (const Vec3& axis : {RIGHT, UP, FORWARD}) {
            // Only the two directions across the face are pulled in by the bevel: with size 2 and
            // bevel 0.25, the RIGHT vertex of corner 7 lies at (1, 0.75, 0.75). With bevel 0 a
            // corner's three vertices coincide, so the corner triangles and edge strips vanish in
            // AddTriangle and six plain faces remain.
            mesh.vertices.push_back({sign * (size / 2.f - bevel * (1.f - axis)), sign * axis, color});
        }
    }
    const auto at = [](int corner, int axis) { return static_cast<std::uint32_t>(3 * corner + axis % 3); };
    for (int corner = 0; corner < 8; ++corner) {
        AddTriangle(mesh, at(corner, 0), at(corner, 1), at(corner, 2));
        for (int axis = 0; axis < 3; ++axis) {
            const int along = 1 << axis, u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3;
            // Makes each face once, from its corner with neither crosswise bit set: for axis 0
            // those are corners 0 and 1, one for each side of the box.
            if (!(corner & (u | v))) {
                AddQuad(mesh, at(corner, axis), at(corner | u, axis), at(corner | u | v, axis),
                        at(corner | v, axis));
            }
            // The bevel strip along an edge, made from the edge's lower end only. It joins the two
            // faces that meet there; `at` wraps axis + 1 and axis + 2 round to a valid axis.
            if (!(corner & along)) {
                AddQuad(mesh, at(corner, axis + 1), at(corner | along, axis + 1),
                        at(corner | along, axis + 2), at(corner, axis + 2));
            }
        }
    }
    return mesh;
}

Mesh LatheMesh(const std::vector<Vec2>& profile, Color color, int sides) {
    std::vector<Vec2> normals;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 along = glm::normalize(profile[i] - profile[i - 1]);
        // Points to the right of the direction of travel, so a profile must run upwards on its
        // outer side: a step of (0, 1) gives the normal (1, 0). Neighbouring points must differ,
        // since a step of no length cannot be normalized.
        normals.emplace_back(along.y, -along.x);
    }

    Mesh mesh;
    std::uint32_t lower = 0;
    bool smoothBelow = false;
    for (std::size_t i = 0; i < normals.size(); ++i) {
        // After an edge the same point gets a second ring with the next segment's normal, so that
        // shading breaks there. After a smooth bend the ring below is shared.
        if (!smoothBelow) lower = AddRing(mesh, profile[i], normals[i], color, sides);
        const bool smoothAbove = i + 1 < normals.size() && glm::dot(normals[i], normals[i + 1]) > SHARP_BEND;
        const Vec2 normal = smoothAbove ? glm::normalize(normals[i] + normals[i + 1]) : normals[i];
        const std::uint32_t upper = AddRing(mesh, profile[i + 1], normal, color, sides);
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            AddQuad(mesh, lower + side, lower + next, upper + next, upper + side);
        }
        lower = upper;
        smoothBelow = smoothAbove;
    }
    return mesh;
}

Mesh SphereMesh(float radius, Color color, int sides) {
    // At least four steps keep each bend within 45 degrees, whose cosine of 0.71 is above
    // SHARP_BEND; three would bend by 60 degrees and split the rings.
    std::vector<Vec2> profile = Arc({}, radius, 0.5f, std::max(sides / 2, 4));
    // The sine of a rounded pi is not quite zero. Exactly zero makes the last ring a single place,
    // so that triangles without area are recognised there.
    profile.back().x = 0;
    Mesh mesh = LatheMesh(profile, color, sides);
    for (Mesh::Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(vertex.position);
    return mesh;
}

Mesh CylinderMesh(float radius, float height, Color color, int sides) {
    const float top = height / 2;
    // Running out along the bottom, up the side and back to the axis closes both ends, and the
    // right-angled bends keep the rims sharp.
    return LatheMesh({{0, -top}, {radius, -top}, {radius, top}, {0, top}}, color, sides);
}

Mesh ConeMesh(float radius, float height, Color color, int sides) {
    return LatheMesh({{0, -height / 2}, {radius, -height / 2}, {0, height / 2}}, color, sides);
}

Mesh TorusMesh(float radius, float tubeRadius, Color color, int sides) {
    constexpr int TUBE_SIDES = 8;
    return LatheMesh(Arc({radius, 0}, tubeRadius, 1, TUBE_SIDES), color, sides);
}

Mesh PrismMesh(const std::vector<Vec2>& outline, float height, Color color) {
    const Vec3 top = UP * (height / 2);
    Mesh mesh;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const Vec3 a{from.x, 0, from.y}, b{to.x, 0, to.y};
        // Each edge of the outline adds a wedge of both caps, meeting at the origin, so the
        // outline must go round the origin with every edge in plain view of it. It must run
        // anticlockwise, as StarOutline's does, for the faces to point outwards.
        mesh.AddFace({top, b + top, a + top}, color);
        mesh.AddFace({-top, a - top, b - top}, color);
        mesh.AddFace({a - top, a + top, b + top, b - top}, color);
    }
    return mesh;
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = PI * i / points;
        outline.push_back((i % 2 ? innerRadius : outerRadius) * Vec2{-std::sin(angle), std::cos(angle)});
    }
    return outline;
}

Mesh RockMesh(float radius, Color color, std::uint64_t seed) {
    constexpr int SIDES = 10;
    constexpr float ROUGHNESS = 0.13f;
    Random random{seed};
    Mesh mesh = SphereMesh(radius, color, SIDES);
    // Vertices that share a place move together, so the lump stays closed.
    std::map<std::array<float, 3>, Vec3> shifts;
    for (Mesh::Vertex& vertex : mesh.vertices) {
        // Drawn for every vertex, even where the place already has a shift and this one is
        // discarded. Braces fix the order of the three calls, so a seed gives the same rock again.
        const Vec3 shift{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
        const std::array place{vertex.position.x, vertex.position.y, vertex.position.z};
        vertex.position += shifts.try_emplace(place, shift).first->second * radius * ROUGHNESS;
    }
    return Faceted(mesh);
}

Mesh GemMesh(float radius, float height, Color color, int sides) {
    const std::vector<Vec2> profile{
        {0, -height / 2}, {radius, height * 0.12f}, {radius * 0.7f, height * 0.32f}, {0, height / 2}};
    return Faceted(LatheMesh(profile, color, sides));
}

Mesh Faceted(const Mesh& mesh) {
    Mesh faceted;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) -> const Mesh::Vertex& { return mesh.vertices[mesh.indices[i + k]]; };
        // The source's winding carries over and AddFace derives one flat normal from it; the whole
        // triangle takes its first corner's colour.
        faceted.AddFace({corner(0).position, corner(1).position, corner(2).position}, corner(0).color);
    }
    return faceted;
}

}  // namespace engine
