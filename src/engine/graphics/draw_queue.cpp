#include "engine/graphics/draw_queue.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr Rect CLIP_SPACE{{-1, -1}, {1, 1}};

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
out vec2 uv;
out vec4 color;
void main() { gl_Position = position; uv = uvIn; color = colorIn; })";

constexpr const char* FLAT_SHADER = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr const char* TEXTURED_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

unsigned Link(const char* fragmentShader) {
    const unsigned program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const unsigned shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    int linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver does not take the shaders.");
    return program;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetAttribute(unsigned location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawQueue::Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// The part of clip space that the vertices can touch.
Rect BoundsOf(std::span<const DrawQueue::Vertex> vertices) {
    Rect bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
    std::size_t behind = 0;
    for (const DrawQueue::Vertex& vertex : vertices) {
        const Vec2 point = Vec2{vertex.clip} / vertex.clip.w;
        behind += vertex.clip.w <= 0;
        bounds = bounds.Union({point, point});
    }
    if (behind > 0) return behind == vertices.size() ? Rect{} : CLIP_SPACE;
    return bounds.Intersection(CLIP_SPACE);
}

}  // namespace

DrawQueue::DrawQueue() : flatProgram(Link(FLAT_SHADER)), texturedProgram(Link(TEXTURED_SHADER)) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers.data());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    SetAttribute(0, 4, GL_FLOAT, offsetof(Vertex, clip));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBindVertexArray(0);
}

void DrawQueue::Add(const Material& material, std::span<const Vertex> added,
                    std::span<const std::uint32_t> triangles) {
    const Rect bounds = BoundsOf(added);
    if (bounds.Empty()) return;
    Batch& batch = BatchFor(material, bounds);
    batch.bounds = batch.bounds.Union(bounds);
    batch.places.push_back(bounds);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : triangles) batch.indices.push_back(base + index);
    vertices.insert(vertices.end(), added.begin(), added.end());
}

bool DrawQueue::Batch::Overlaps(const Rect& other) const {
    return bounds.Overlaps(other) &&
           std::ranges::any_of(places, [&](const Rect& place) { return place.Overlaps(other); });
}

DrawQueue::Batch& DrawQueue::BatchFor(const Material& material, Rect bounds) {
    // It may join an earlier batch as long as nothing drawn since then lies where it does.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->material == material) return *batch;
        const bool bothSolid = material.depth == Depth::SOLID && batch->material.depth == Depth::SOLID;
        if (!bothSolid && batch->Overlaps(bounds)) break;
    }
    return batches.emplace_back(Batch{material, bounds});
}

int DrawQueue::Flush(unsigned framebuffer, int height, Rect viewport, bool upsideDown) {
    const auto apply = [&](void (*set)(GLint, GLint, GLsizei, GLsizei), Rect pixels) {
        const IVec2 min{glm::round(pixels.min)}, max{glm::round(pixels.max)};
        set(min.x, upsideDown ? height - max.y : min.y, max.x - min.x, max.y - min.y);
    };
    if (upsideDown) {
        for (Vertex& vertex : vertices) vertex.clip.y = -vertex.clip.y;
    }
    std::vector<std::uint32_t> indices;
    for (const Batch& batch : batches)
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    apply(glViewport, viewport);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span{vertices}.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{indices}.size_bytes(), indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(upsideDown ? GL_CCW : GL_CW);
    glEnable(GL_SCISSOR_TEST);

    std::size_t offset = 0;
    for (const Batch& batch : batches) {
        const Material& material = batch.material;
        glUseProgram(material.texture ? texturedProgram : flatProgram);
        if (material.texture) glBindTexture(GL_TEXTURE_2D, material.texture->Handle());
        apply(glScissor, material.scissor);
        Switch(GL_BLEND, material.depth != Depth::SOLID);
        Switch(GL_DEPTH_TEST, material.depth != Depth::IGNORE);
        Switch(GL_CULL_FACE, material.oneSided);
        glDepthMask(material.depth == Depth::SOLID);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        offset += std::span{batch.indices}.size_bytes();
    }

    // The video player shares the context and expects it as it was made.
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST})
        glDisable(capability);
    glDepthMask(true);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    vertices.clear();
    return static_cast<int>(std::exchange(batches, {}).size());
}

}  // namespace engine
