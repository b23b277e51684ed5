#pragma once

#include "engine/graphics/displayed.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Draws a lit mesh. With a colour that is not opaque, it can be seen through.
class MeshRenderer : public Graphic {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shared, Color tint = WHITE) : mesh(std::move(shared)) {
        color = tint;
    }
    explicit MeshRenderer(Mesh own, Color tint = WHITE)
        : MeshRenderer(std::make_shared<Mesh>(std::move(own)), tint) {}

    std::shared_ptr<const Mesh> mesh;
    Sprite picture;
    /// From 0 (lit by the scene) to 1 (its own colours, unshaded).
    float glow = 0;
    bool twoSided = false;

    void Paint(Painter& painter) const override;
    bool IsSolid() const override { return color.a >= 1 && !additive; }
};

/// A new child that shows a mesh.
Object& AddMesh(Object& parent, Mesh mesh, Vec3 position = Vec3{0});

}  // namespace engine
