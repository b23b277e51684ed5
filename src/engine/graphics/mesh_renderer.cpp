/*
 * Hands a mesh to the painter, or nothing while the pointer is null, and makes child objects that
 * show one.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/painter.h"

namespace engine {

void MeshRenderer::Paint(Painter& painter) const {
    if (mesh) painter.Solid(mesh, color, picture, glow, twoSided);
}

Object& AddMesh(Object& parent, Mesh mesh, Vec3 position) {
    Object& object = parent.AddChild("Mesh", position);
    object.Add<MeshRenderer>(std::move(mesh));
    return object;
}

}  // namespace engine
