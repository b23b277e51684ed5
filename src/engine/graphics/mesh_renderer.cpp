#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/painter.h"

namespace engine {

void MeshRenderer::Paint(Painter& painter) const {
    if (mesh) painter.Solid(*mesh, color, picture, glow, twoSided);
}

}  // namespace engine
