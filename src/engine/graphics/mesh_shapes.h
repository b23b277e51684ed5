#pragma once

#include "engine/graphics/mesh.h"

// Low-polygon shapes of one colour, centred on the origin, their axis upright. `Mesh::Add` joins them.
namespace engine {

Mesh BoxMesh(Vec3 size, Color color);
/// A box with its edges cut off by `bevel`, shaded as if they were round.
Mesh BevelledBoxMesh(Vec3 size, float bevel, Color color);

/// A profile of (radius, height) points, from bottom to top, turned about the axis. It is shaded as round,
/// with an edge wherever the profile bends sharply.
Mesh LatheMesh(const std::vector<Vec2>& profile, Color color, int sides = 16);
Mesh SphereMesh(float radius, Color color, int sides = 12);
Mesh CylinderMesh(float radius, float height, Color color, int sides = 16);
Mesh ConeMesh(float radius, float height, Color color, int sides = 16);
/// A ring that lies flat; `radius` reaches to the middle of its tube.
Mesh TorusMesh(float radius, float tubeRadius, Color color, int sides = 16);

/// A slab that lies flat. Its outline (x, z) runs anticlockwise seen from above, all in sight of the origin.
Mesh PrismMesh(const std::vector<Vec2>& outline, float height, Color color);
/// An outline for `PrismMesh`, with a point towards +z.
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);

/// A faceted lump; each seed gives another.
Mesh RockMesh(float radius, Color color, std::uint64_t seed);
/// A cut crystal, pointed at both ends.
Mesh GemMesh(float radius, float height, Color color, int sides = 6);

/// The same triangles, each shaded flat.
Mesh Faceted(const Mesh& mesh);

}  // namespace engine
