#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// Gathers triangles into as few OpenGL draw calls as their order allows.
class DrawQueue {
public:
    struct Vertex {
        Vec4 clip;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
    };

    enum class Depth { IGNORE, TEST, SOLID };

    /// What triangles must share to be drawn together.
    struct Material {
        std::shared_ptr<Texture> texture;
        Rect scissor;
        Depth depth = Depth::IGNORE;
        bool oneSided = false;

        bool operator==(const Material&) const = default;
    };

    DrawQueue();

    /// Drops what lies outside the view.
    void Add(const Material& material, std::span<const Vertex> added,
             std::span<const std::uint32_t> triangles);
    /// Draws all into the viewport of a framebuffer, and returns the number of draw calls. Textures have
    /// their top row first, so into them it draws `upsideDown`.
    int Flush(unsigned framebuffer, int height, Rect viewport, bool upsideDown);

private:
    struct Batch {
        Material material;
        /// Of all that is in it, and of each thing.
        Rect bounds;
        std::vector<Rect> places;
        std::vector<std::uint32_t> indices;

        bool Overlaps(const Rect& other) const;
    };

    Batch& BatchFor(const Material& material, Rect bounds);

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    // These go with the OpenGL context.
    unsigned flatProgram;
    unsigned texturedProgram;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
};

}  // namespace engine
