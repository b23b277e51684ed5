#include "engine/graphics/draw_queue.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr Rect CLIP_SPACE{{-1, -1}, {1, 1}};
constexpr Rect NOWHERE{Vec2{INFINITY}, Vec2{-INFINITY}};
/// What drawing a batch once more costs, in pixels that the stencil turns away in the same time, as measured
/// in software: for the call, and for each index.
constexpr float CALL_COST = 5000;
constexpr float INDEX_COST = 10;
/// Into how many parts a batch may go around what hides it in a picture drawn whole.
constexpr std::size_t MOST_PARTS = 8;
/// A mesh is kept to the pixels drawn again in runs of this many triangles. Software OpenGL moves and bins
/// every triangle that it is sent, wherever the scissor lies; the runs of a mesh built part by part lie
/// close together.
constexpr std::uint32_t PIECE_TRIANGLES = 64;
/// And no wider than this part of the whole mesh.
constexpr float PIECES_ACROSS = 12;

constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform float flip;
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
out vec2 uv;
out vec4 color;
void main() { gl_Position = vec4(position.x, position.y * flip, position.zw); uv = uvIn; color = colorIn; })";

/// Moves and lights a mesh as the painter would.
constexpr const char* MESH_SHADER = R"(#version 300 es
uniform float flip;
uniform mat4 localToClip;
uniform mat3 normalMatrix;
uniform vec3 lightDirection;
uniform vec3 direct;
uniform vec3 ambient;
uniform vec4 tint;
uniform vec4 uvArea;
uniform float glow;
uniform float opacity;
uniform float additive;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec2 uvIn;
out vec2 uv;
out vec4 color;
void main() {
    vec4 clip = localToClip * vec4(position, 1.0);
    gl_Position = vec4(clip.x, clip.y * flip, clip.zw);
    vec3 turned = normalMatrix * normal;
    float length = length(turned);
    if (length > 0.0) turned /= length;
    vec3 light = mix(ambient + direct * max(-dot(turned, lightDirection), 0.0), vec3(1.0), glow);
    vec4 lit = colorIn * tint * vec4(light, 1.0);
    float seen = clamp(lit.a * opacity, 0.0, 1.0);
    color = vec4(clamp(lit.rgb, 0.0, 1.0) * seen, seen * (1.0 - additive));
    uv = uvArea.xy + uvIn * uvArea.zw;
})";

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

enum MeshUniform {
    FLIP,
    LOCAL_TO_CLIP,
    NORMAL_MATRIX,
    LIGHT_DIRECTION,
    DIRECT,
    AMBIENT,
    TINT,
    UV_AREA,
    GLOW,
    OPACITY,
    ADDITIVE
};
constexpr const char* MESH_UNIFORMS[]{"flip",   "localToClip", "normalMatrix", "lightDirection",
                                      "direct", "ambient",     "tint",         "uvArea",
                                      "glow",   "opacity",     "additive"};

unsigned Link(const char* vertexShader, const char* fragmentShader) {
    const unsigned program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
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

void SetAttribute(unsigned location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

/// The part of clip space that points can touch, each point given in clip space by `clipOf`.
template <class Points, class ClipOf>
Rect BoundsOf(const Points& points, ClipOf clipOf) {
    Rect bounds = NOWHERE;
    std::size_t behind = 0;
    for (const auto& each : points) {
        const Vec4 clip = clipOf(each);
        const Vec2 point = Vec2{clip} / clip.w;
        behind += clip.w <= 0;
        bounds = bounds.Union({point, point});
    }
    if (behind > 0) return behind == points.size() ? Rect{} : CLIP_SPACE;
    return bounds.Intersection(CLIP_SPACE);
}

/// The nearest and the farthest depth that points reach, in clip space; all depths where one lies behind
/// the eye.
template <class Points, class ClipOf>
Vec2 DepthsOf(const Points& points, ClipOf clipOf) {
    Vec2 depths{INFINITY, -INFINITY};
    for (const auto& each : points) {
        const Vec4 clip = clipOf(each);
        if (clip.w <= 0) return {-INFINITY, INFINITY};
        depths = {std::min(depths.x, clip.z / clip.w), std::max(depths.y, clip.z / clip.w)};
    }
    return depths;
}

float Widest(const std::array<Vec3, 2>& box) {
    const Vec3 size = box[1] - box[0];
    return std::max({size.x, size.y, size.z});
}

template <class Item>
bool SameBytes(std::span<const Item> one, std::span<const Item> other) {
    return one.size() == other.size() &&
           (one.empty() || std::memcmp(one.data(), other.data(), one.size_bytes()) == 0);
}

}  // namespace

DrawQueue::DrawQueue()
    : texturedProgram{Link(VERTEX_SHADER, TEXTURED_SHADER), {}},
      // Sampled as they are: art has no side a power of two, and text's sheet has. They last as long as the
      // context: deleting a texture that early left software OpenGL holding 16 MB more later on.
      preparingTextures{std::make_shared<Texture>(IVec2{3, 3}, Texture::Format{}),
                        std::make_shared<Texture>(IVec2{4, 4}, Texture::Format{.coverageOnly = true})} {
    texturedProgram.uniforms = {glGetUniformLocation(texturedProgram.name, "flip")};

    // Until there is a program for flat things, they are drawn from white texels. These are sampled as art
    // is (filtered, clamped, no side a power of two), for software OpenGL compiles a pipeline for each way of
    // sampling when it is first drawn: the first frame then waits for one compilation, not two.
    constexpr int WHITE_SIDE = 3;
    const std::vector<std::uint8_t> white(WHITE_SIDE * WHITE_SIDE * 4, 255);
    glGenTextures(1, &whiteTexel);
    glBindTexture(GL_TEXTURE_2D, whiteTexel);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, WHITE_SIDE, WHITE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 white.data());
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers.data());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, clip));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void DrawQueue::PrepareFlatProgram() {
    if (flatProgram) return;
    flatProgram.emplace(Program{Link(VERTEX_SHADER, FLAT_SHADER), {}});
    flatProgram->uniforms = {glGetUniformLocation(flatProgram->name, "flip")};
}

bool DrawQueue::PrepareNextWayOfDrawing(unsigned framebuffer, IVec2 size, Rect pixels) {
    enum Way { MARKED_FILL, FILL, FLAT, ART, TEXT, TEXT_UNMARKED };
    if (!WaysLeftToPrepare()) return false;
    const auto way = static_cast<Way>(preparedWays++);
    // Two pieces side by side, so that what is drawn over both goes once, kept to them by the stencil.
    const float middle = std::round((pixels.min.x + pixels.max.x) / 2);
    const std::array<Rect, 2> pieces{Rect{pixels.min, {middle, pixels.max.y}},
                                     Rect{{middle, pixels.min.y}, pixels.max}};
    if (way == MARKED_FILL || way == FILL) {
        // No piece is ever marked 0, so a later frame takes none of these pixels for one of its own.
        Fill(framebuffer, size, pieces, BLACK, false, way == MARKED_FILL ? std::optional{0} : std::nullopt);
        return true;
    }
    const std::shared_ptr<Texture> texture = way == FLAT  ? nullptr
                                             : way == ART ? preparingTextures[0]
                                                          : preparingTextures[1];
    const Rect whole{{0, 0}, Vec2{size}};
    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner{i == 1 || i == 2 ? pixels.max.x : pixels.min.x,
                          i >= 2 ? pixels.max.y : pixels.min.y};
        corners[i] = {Vec4{corner / Vec2{size} * 2.f - 1.f, 0, 1}};
    }
    const std::array<std::uint32_t, 6> triangles{0, 1, 2, 0, 2, 3};
    Add({.texture = texture, .scissor = pixels}, corners, triangles);
    const bool marked = way != TEXT_UNMARKED;
    Flush(Take(), framebuffer, size.y, whole, false,
          marked ? std::span<const Rect>{pieces} : std::span<const Rect>{}, 1);
    return true;
}

DrawQueue::~DrawQueue() {
    for (auto& [key, mesh] : meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(2, mesh.buffers.data());
    }
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers.data());
    glDeleteTextures(1, &whiteTexel);
    glDeleteProgram(texturedProgram.name);
    for (const auto& program : {flatProgram, meshProgram}) {
        if (program) glDeleteProgram(program->name);
    }
}

void DrawQueue::Add(const Material& material, std::span<const Vertex> added,
                    std::span<const std::uint32_t> triangles, std::span<const Rect> covers) {
    const Rect bounds = BoundsOf(added, [](const Vertex& vertex) { return vertex.clip; });
    if (bounds.Empty()) return;
    const auto firstCover = static_cast<std::uint32_t>(adding.covers.size());
    for (const Rect& cover : covers) {
        const Rect within = cover.Intersection(material.scissor);
        if (!within.Empty()) adding.covers.push_back(within);
    }
    adding.draws.push_back(
        {.material = material,
         .version = material.texture ? material.texture->Version() : 0,
         .bounds = bounds,
         .firstVertex = static_cast<std::uint32_t>(adding.vertices.size()),
         .vertexCount = static_cast<std::uint32_t>(added.size()),
         .firstIndex = static_cast<std::uint32_t>(adding.indices.size()),
         .indexCount = static_cast<std::uint32_t>(triangles.size()),
         .firstCover = firstCover,
         .coverCount = static_cast<std::uint32_t>(adding.covers.size()) - firstCover,
         .depths = material.depth == Depth::IGNORE
                       ? Vec2{-INFINITY, INFINITY}
                       : DepthsOf(added, [](const Vertex& vertex) { return vertex.clip; })});
    adding.vertices.insert(adding.vertices.end(), added.begin(), added.end());
    adding.indices.insert(adding.indices.end(), triangles.begin(), triangles.end());
}

void DrawQueue::Add(const Material& material, PlacedMesh placed) {
    const CardMesh& onCard = OnCard(placed.mesh);
    if (onCard.indexCount == 0) return;
    std::array<Vec4, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 corner{onCard.box[i & 1].x, onCard.box[i >> 1 & 1].y, onCard.box[i >> 2 & 1].z};
        corners[i] = placed.localToClip * Vec4{corner, 1};
    }
    const Rect bounds = BoundsOf(corners, [](const Vec4& corner) { return corner; });
    if (bounds.Empty()) return;
    adding.draws.push_back({.material = material,
                            .version = material.texture ? material.texture->Version() : 0,
                            .bounds = bounds,
                            .placed = std::move(placed),
                            .depths = DepthsOf(corners, [](const Vec4& corner) { return corner; })});
}

DrawQueue::Contents DrawQueue::Take() {
    return std::exchange(adding, {});
}

const DrawQueue::CardMesh& DrawQueue::OnCard(const std::shared_ptr<const Mesh>& mesh) {
    CardMesh& onCard = meshes[mesh.get()];
    if (onCard.mesh.lock() == mesh) return onCard;

    // A new mesh, or a new one where a gone one was.
    std::erase_if(meshes, [&](auto& entry) {
        if (!entry.second.mesh.expired() || entry.first == mesh.get()) return false;
        glDeleteVertexArrays(1, &entry.second.vertexArray);
        glDeleteBuffers(2, entry.second.buffers.data());
        return true;
    });
    if (!onCard.vertexArray) {
        glGenVertexArrays(1, &onCard.vertexArray);
        glGenBuffers(2, onCard.buffers.data());
    }
    onCard.mesh = mesh;
    onCard.indexCount = static_cast<int>(mesh->indices.size());
    onCard.box = {Vec3{INFINITY}, Vec3{-INFINITY}};
    for (const Mesh::Vertex& vertex : mesh->vertices) {
        onCard.box[0] = glm::min(onCard.box[0], vertex.position);
        onCard.box[1] = glm::max(onCard.box[1], vertex.position);
    }
    // A piece ends where it would grow wider than a part of the whole, so that a long or far triangle does
    // not make its neighbours seem to reach everywhere.
    const float widest = Widest(onCard.box) / PIECES_ACROSS;
    onCard.pieces.clear();
    for (std::uint32_t first = 0; first + 2 < mesh->indices.size(); first += 3) {
        std::array<Vec3, 2> box{Vec3{INFINITY}, Vec3{-INFINITY}};
        for (std::uint32_t i = first; i < first + 3; ++i) {
            const Vec3 position = mesh->vertices.at(mesh->indices[i]).position;
            box = {glm::min(box[0], position), glm::max(box[1], position)};
        }
        if (!onCard.pieces.empty()) {
            MeshPiece& last = onCard.pieces.back();
            const std::array<Vec3, 2> both{glm::min(last.box[0], box[0]), glm::max(last.box[1], box[1])};
            if (last.indexCount < 3 * PIECE_TRIANGLES && Widest(both) <= widest) {
                last.indexCount += 3;
                last.box = both;
                continue;
            }
        }
        onCard.pieces.push_back({first, 3, box});
    }

    glBindVertexArray(onCard.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, onCard.buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, onCard.buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, std::span{mesh->vertices}.size_bytes(), mesh->vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{mesh->indices}.size_bytes(), mesh->indices.data(),
                 GL_STATIC_DRAW);
    using MeshVertex = Mesh::Vertex;
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(3, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    ++meshUploads;
    return onCard;
}

bool DrawQueue::Contents::Same(const Draw& draw, const Contents& before, const Draw& then) const {
    if (!(draw.material == then.material) || draw.version != then.version || draw.placed != then.placed)
        return false;
    return SameBytes(std::span{vertices}.subspan(draw.firstVertex, draw.vertexCount),
                     std::span{before.vertices}.subspan(then.firstVertex, then.vertexCount)) &&
           SameBytes(std::span{indices}.subspan(draw.firstIndex, draw.indexCount),
                     std::span{before.indices}.subspan(then.firstIndex, then.indexCount));
}

DrawQueue::Changes DrawQueue::Contents::Differences(const Contents& before, Rect viewport) const {
    // Draws that are the same, in the same order, draw the same pixels wherever nothing else draws: only
    // those that were added, gone or changed are noted. So where a particle is born or dies, the draws after
    // it are still matched with their counterparts. Those that are the same and opaque hide what was noted
    // before them, in both drawings.
    constexpr std::size_t LOOK_AHEAD = 48;
    const std::size_t now = draws.size(), then = before.draws.size();
    const auto same = [&](std::size_t i, std::size_t j) { return Same(draws[i], before, before.draws[j]); };
    std::size_t head = 0, tail = 0;
    while (head < std::min(now, then) && same(head, head)) ++head;
    while (tail < std::min(now, then) - head && same(now - 1 - tail, then - 1 - tail)) ++tail;

    Changes changes;
    const auto note = [&](const Draw& draw) {
        const Rect seen = PixelsOf(draw, viewport);
        if (seen.Empty()) return;
        const Rect reach{glm::floor(seen.min) - 1.f, glm::ceil(seen.max) + 1.f};
        changes.changed.push_back({reach, changes.covers.size()});
    };
    // With solids, what is drawn before a cover may stand in front of it.
    const auto kept = [&](const Draw& draw) {
        if (draw.material.depth != Depth::IGNORE) return;
        const auto first = covers.begin() + draw.firstCover;
        changes.covers.insert(changes.covers.end(), first, first + draw.coverCount);
    };
    for (std::size_t i = 0; i < head; ++i) kept(draws[i]);
    const std::size_t nowEnd = now - tail, thenEnd = then - tail;
    std::size_t i = head, j = head;
    while (i < nowEnd && j < thenEnd) {
        if (same(i, j)) {
            kept(draws[i]);
            ++i, ++j;
            continue;
        }
        // The nearest place where the two meet again: some added here, or some gone.
        std::size_t added = 0, gone = 0;
        for (std::size_t ahead = 1; ahead <= LOOK_AHEAD && !added && !gone; ++ahead) {
            if (i + ahead < nowEnd && same(i + ahead, j)) added = ahead;
            if (j + ahead < thenEnd && same(i, j + ahead)) gone = ahead;
        }
        if (!added && !gone) added = gone = 1;
        for (const std::size_t end = i + added; i < end; ++i) note(draws[i]);
        for (const std::size_t end = j + gone; j < end; ++j) note(before.draws[j]);
    }
    for (; i < nowEnd; ++i) note(draws[i]);
    for (; j < thenEnd; ++j) note(before.draws[j]);
    for (std::size_t k = nowEnd; k < now; ++k) kept(draws[k]);
    return changes;
}

const std::vector<Rect>& DrawQueue::Contents::Covers() const {
    return covers;
}

std::optional<std::size_t> DrawQueue::Contents::FirstShownIn(Rect area, Rect viewport) const {
    for (std::size_t k = draws.size(); k-- > 0;) {
        if (!Hides(draws[k], area)) continue;
        const Draw& cover = draws[k];
        const bool solidBefore =
            std::any_of(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(k), [&](const Draw& draw) {
                return (draw.placed || draw.material.depth == Depth::SOLID) &&
                       draw.depths.x < cover.depths.y && PixelsOf(draw, viewport).Overlaps(area);
            });
        if (solidBefore) return std::nullopt;
        return k;
    }
    return std::nullopt;
}

bool DrawQueue::Contents::Hides(const Draw& draw, Rect area) const {
    const auto first = covers.begin() + draw.firstCover;
    return std::any_of(first, first + draw.coverCount,
                       [&](const Rect& cover) { return cover.Intersection(area) == area; });
}

Rect DrawQueue::Contents::PixelsOf(const Draw& draw, Rect viewport) {
    const Rect pixels{viewport.At((draw.bounds.min + 1.f) / 2.f), viewport.At((draw.bounds.max + 1.f) / 2.f)};
    return pixels.Intersection(draw.material.scissor);
}

std::vector<DrawQueue::Hider> DrawQueue::HidersOf(const Contents& contents,
                                                  std::span<const Rect> hiddenLater) {
    std::vector<Hider> hiders;
    for (std::size_t k = 0; k < contents.draws.size(); ++k) {
        const Contents::Draw& draw = contents.draws[k];
        // One that tests depth may itself lie behind what was drawn before.
        if (draw.material.depth != Depth::IGNORE) continue;
        for (std::uint32_t i = 0; i < draw.coverCount; ++i)
            hiders.push_back({contents.covers[draw.firstCover + i], k});
    }
    for (const Rect& cover : hiddenLater) hiders.push_back({cover, contents.draws.size()});
    std::ranges::stable_sort(hiders, std::greater{}, [](const Hider& hider) { return hider.pixels.Area(); });
    return hiders;
}

std::vector<DrawQueue::Part> DrawQueue::PartsShown(const Contents& contents,
                                                   std::span<const Contents::Draw* const> draws,
                                                   std::span<const Rect> pixels,
                                                   const std::vector<bool>& taken, Rect piece,
                                                   std::span<const Hider> hiders) {
    const auto indexOf = [&](std::size_t i) {
        return static_cast<std::size_t>(draws[i] - contents.draws.data());
    };
    Rect extent = NOWHERE;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (taken[i]) extent = extent.Union(pixels[i]);
    }
    // In whole pixels, as the scissor takes them.
    std::vector<Part> parts{{Rect{glm::floor(extent.min), glm::ceil(extent.max)}.Intersection(piece), 0}};
    // The pixels that the draws from `from` on reach in an area, and their indices, which each call sends.
    const auto drawnIn = [&](const Rect& area, std::size_t from, std::size_t to = SIZE_MAX) {
        std::pair<float, float> drawn{0, 0};
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const Rect shared = pixels[i].Intersection(area);
            if (!taken[i] || shared.Empty() || indexOf(i) < from || indexOf(i) >= to) continue;
            drawn.first += shared.Area();
            drawn.second += static_cast<float>(draws[i]->indexCount);
        }
        return drawn;
    };
    for (const Hider& hider : hiders) {
        for (std::size_t p = 0; p < parts.size();) {
            const Part part = parts[p];
            const Rect under = part.pixels.Intersection(hider.pixels);
            // What it spares: the draws before the hider, there.
            const float spared =
                hider.after > part.from && !under.Empty() ? drawnIn(under, part.from, hider.after).first : 0;
            if (spared <= 0) {
                ++p;
                continue;
            }
            // Beside it, the same draws as before; under it, those from the hider on, where any reach.
            std::vector<Part> split;
            for (const Rect& around : Outside(part.pixels, hider.pixels))
                split.push_back({around, part.from});
            if (drawnIn(under, hider.after).second > 0) split.push_back({under, hider.after});
            float indices = -drawnIn(part.pixels, part.from).second;
            for (const Part& each : split) indices += drawnIn(each.pixels, each.from).second;
            const float cost = CALL_COST * (static_cast<float>(split.size()) - 1) + INDEX_COST * indices;
            if (spared <= cost || parts.size() - 1 + split.size() > MOST_PARTS) {
                ++p;
                continue;
            }
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(p));
            parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(p), split.begin(), split.end());
            p += split.size();
        }
    }
    return parts;
}

int DrawQueue::Flush(const Contents& contents, unsigned framebuffer, int height, Rect viewport,
                     bool upsideDown, std::span<const Rect> within, int mark, std::optional<Whole> whole) {
    struct Batch {
        const Contents::Draw* first;
        /// Of all that is in it.
        Rect bounds;
        /// Its draws, with where each lies and where it can draw.
        std::vector<const Contents::Draw*> draws;
        std::vector<Rect> places;
        std::vector<Rect> pixels;

        bool Overlaps(const Rect& other) const {
            return bounds.Overlaps(other) &&
                   std::ranges::any_of(places, [&](const Rect& place) { return place.Overlaps(other); });
        }
    };
    std::vector<Batch> batches;
    for (const Contents::Draw& draw : contents.draws) {
        // It may join an earlier batch as long as nothing drawn since then lies where it does.
        Batch* joined = nullptr;
        for (auto batch = batches.rbegin(); !draw.placed && batch != batches.rend(); ++batch) {
            if (!batch->first->placed && batch->first->material == draw.material) {
                joined = &*batch;
                break;
            }
            const bool bothSolid =
                draw.material.depth == Depth::SOLID && batch->first->material.depth == Depth::SOLID;
            if (!bothSolid && batch->Overlaps(draw.bounds)) break;
        }
        if (!joined) joined = &batches.emplace_back(Batch{&draw, draw.bounds});
        joined->bounds = joined->bounds.Union(draw.bounds);
        joined->draws.push_back(&draw);
        joined->places.push_back(draw.bounds);
        joined->pixels.push_back(Contents::PixelsOf(draw, viewport));
    }

    // Each batch becomes one call, or where pieces are given, one over all those that it touches or one for
    // each of them. A call takes only those of its draws that lie in its pieces: the others would draw
    // nothing there.
    struct Call {
        const Batch* batch;
        Rect scissor;
        bool stenciled = false;
        std::size_t firstIndex = 0, indexCount = 0;
        /// Of a still mesh: the pieces that it is drawn in, so that only its parts that reach them are sent.
        std::vector<Rect> reaching;
    };
    // A piece that lies wholly under a draw's opaque cover shows nothing drawn before that draw, so those
    // are not drawn there; unless a solid drawn before it, and not wholly behind it, reaches the piece.
    std::vector<std::size_t> fromDraw(within.size(), 0);
    for (std::size_t piece = 0; piece < within.size(); ++piece)
        fromDraw[piece] = contents.FirstShownIn(within[piece], viewport).value_or(0);
    const auto indexOf = [&](const Contents::Draw& draw) {
        return static_cast<std::size_t>(&draw - contents.draws.data());
    };
    // A picture drawn whole is not cut along covers, for while things scroll, in many pieces it would cost
    // more calls than it spares. There a draw is left out where a later opaque one hides all of it, and a
    // batch is kept off what later ones hide where it can be drawn around them in a few calls. What writes
    // depth keeps all its pixels: later draws test against them.
    const auto writesDepth = [](const Contents::Draw& draw) {
        return draw.placed || draw.material.depth == Depth::SOLID;
    };
    const std::vector<Hider> hiders = whole ? HidersOf(contents, whole->hiddenLater) : std::vector<Hider>{};
    std::vector<bool> hidden(contents.draws.size(), false);
    for (std::size_t k = 0; k < hidden.size() && !hiders.empty(); ++k) {
        const Contents::Draw& draw = contents.draws[k];
        if (writesDepth(draw)) continue;
        const Rect pixels = Contents::PixelsOf(draw, viewport);
        for (const Hider& hider : hiders) {
            if (hider.pixels.Area() < pixels.Area()) break;
            if (hider.after > k && hider.pixels.Intersection(pixels) == pixels) {
                hidden[k] = true;
                break;
            }
        }
    }
    const auto shownIn = [&](std::size_t piece, const Contents::Draw& draw) {
        return indexOf(draw) >= fromDraw[piece] && !hidden[indexOf(draw)];
    };

    std::vector<Call> calls;
    std::vector<std::uint32_t> indices;
    // Where only pieces are drawn again, only the vertices of the draws in them are sent, each draw's once.
    const bool allSent = within.empty();
    std::vector<Vertex> sent;
    constexpr std::uint32_t UNSENT = ~0u;
    std::vector<std::uint32_t> sentAt(allSent ? 0 : contents.draws.size(), UNSENT);
    const auto firstVertexOf = [&](const Contents::Draw& draw) {
        if (allSent) return draw.firstVertex;
        std::uint32_t& at = sentAt[static_cast<std::size_t>(&draw - contents.draws.data())];
        if (at == UNSENT) {
            at = static_cast<std::uint32_t>(sent.size());
            const auto first = contents.vertices.begin() + draw.firstVertex;
            sent.insert(sent.end(), first, first + draw.vertexCount);
        }
        return at;
    };
    for (const Batch& batch : batches) {
        const Material& material = batch.first->material;
        const auto call = [&](Rect scissor, bool stenciled, std::span<const Rect> reaching,
                              const auto& taken) {
            Call& made = calls.emplace_back(Call{&batch, scissor, stenciled, indices.size()});
            if (batch.first->placed) {
                for (const Rect& area : reaching)
                    made.reaching.push_back(material.scissor.Intersection(area));
            }
            for (std::size_t i = 0; i < batch.draws.size(); ++i) {
                if (!taken(i)) continue;
                const Contents::Draw& draw = *batch.draws[i];
                const std::uint32_t first = firstVertexOf(draw);
                const std::span<const std::uint32_t> own =
                    std::span{contents.indices}.subspan(draw.firstIndex, draw.indexCount);
                // Software OpenGL moves, sets up and bins every triangle that it is sent, wherever the
                // scissor lies: of a draw that reaches beyond where this call draws, only the triangles
                // that reach there go.
                const bool inside = std::ranges::any_of(reaching, [&](const Rect& area) {
                    return batch.pixels[i].Intersection(area) == batch.pixels[i];
                });
                if (inside || batch.first->placed) {
                    for (const std::uint32_t index : own) indices.push_back(first + index);
                    continue;
                }
                const auto vertexAt = [&](std::uint32_t index) {
                    return contents.vertices[draw.firstVertex + index];
                };
                for (std::size_t j = 0; j + 2 < own.size(); j += 3) {
                    const std::array corners{vertexAt(own[j]), vertexAt(own[j + 1]), vertexAt(own[j + 2])};
                    const Rect box = BoundsOf(corners, [](const Vertex& vertex) { return vertex.clip; });
                    // A pixel round it, for the scissor rounds to whole pixels.
                    const Rect reached =
                        Rect{viewport.At((box.min + 1.f) / 2.f), viewport.At((box.max + 1.f) / 2.f)}.Grown(
                            Vec2{1});
                    if (std::ranges::none_of(reaching,
                                             [&](const Rect& area) { return reached.Overlaps(area); }))
                        continue;
                    for (std::size_t k = j; k < j + 3; ++k) indices.push_back(first + own[k]);
                }
            }
            made.indexCount = indices.size() - made.firstIndex;
        };
        if (within.empty()) {
            call(material.scissor, false, {&material.scissor, 1}, [](std::size_t) { return true; });
            continue;
        }
        // Which of its draws lie in which of the pieces.
        const std::size_t count = batch.draws.size();
        std::vector<Rect> touched;
        std::vector<std::vector<bool>> inPiece;
        std::vector<bool> anywhere(count, false);
        float pieceIndices = 0;
        for (std::size_t piece = 0; piece < within.size(); ++piece) {
            const Rect& area = within[piece];
            std::vector<bool> in(count, false);
            bool any = false;
            for (std::size_t i = 0; i < count; ++i) {
                if (!batch.pixels[i].Overlaps(area) || !shownIn(piece, *batch.draws[i])) continue;
                in[i] = anywhere[i] = any = true;
                pieceIndices += static_cast<float>(batch.draws[i]->indexCount);
            }
            if (!any) continue;
            touched.push_back(area);
            inPiece.push_back(std::move(in));
        }
        if (touched.empty()) continue;
        if (!hiders.empty() && !writesDepth(*batch.first)) {
            for (const Part& part :
                 PartsShown(contents, batch.draws, batch.pixels, inPiece.front(), touched.front(), hiders)) {
                call(material.scissor.Intersection(part.pixels), false, {&part.pixels, 1},
                     [&](std::size_t i) {
                         return inPiece.front()[i] && indexOf(*batch.draws[i]) >= part.from &&
                                batch.pixels[i].Overlaps(part.pixels);
                     });
            }
            continue;
        }

        // Drawn once over all the pieces that it touches, kept to them by the stencil, unless drawing it once
        // for each costs less than the pixels between them that the stencil turns away.
        Rect reach = NOWHERE, seen = NOWHERE;
        float onceIndices = 0;
        for (const Rect& area : touched) reach = reach.Union(area);
        for (std::size_t i = 0; i < count; ++i) {
            if (!anywhere[i]) continue;
            seen = seen.Union(batch.pixels[i]);
            onceIndices += static_cast<float>(batch.draws[i]->indexCount);
        }
        if (batch.first->placed) {
            // A still mesh sends only its runs that reach the pixels drawn, and software OpenGL spends on a
            // pixel that the stencil turns away nearly what it spends on one that it draws: so a mesh drawn
            // again in a few scattered places goes once for each.
            CardMesh& onCard = meshes.at(batch.first->placed->mesh.get());
            const std::vector<Rect>& runs = PixelsOfPieces(*batch.first->placed, onCard, viewport);
            onceIndices = pieceIndices = 0;
            seen = NOWHERE;
            for (std::size_t run = 0; run < runs.size(); ++run) {
                const auto reaches = [&](const Rect& area) { return area.Overlaps(runs[run]); };
                const auto reached = std::ranges::count_if(touched, reaches);
                if (reached == 0) continue;
                const auto runIndices = static_cast<float>(onCard.pieces[run].indexCount);
                pieceIndices += runIndices * static_cast<float>(reached);
                onceIndices += runIndices;
                seen = seen.Union(runs[run]);
            }
        }
        float between = seen.Intersection(reach).Area();
        for (const Rect& area : touched) between -= seen.Intersection(area).Area();
        const float pieces = static_cast<float>(touched.size());
        const bool once = touched.size() > 1 && CALL_COST + INDEX_COST * onceIndices + between <
                                                    pieces * CALL_COST + INDEX_COST * pieceIndices;
        if (once) {
            call(material.scissor.Intersection(reach), true, touched,
                 [&](std::size_t i) { return anywhere[i]; });
            continue;
        }
        for (std::size_t piece = 0; piece < touched.size(); ++piece) {
            call(material.scissor.Intersection(touched[piece]), false, {&touched[piece], 1},
                 [&](std::size_t i) { return inPiece[piece][i]; });
        }
    }

    const auto apply = [&](void (*set)(GLint, GLint, GLsizei, GLsizei), Rect pixels) {
        const IVec2 min{glm::round(pixels.min)}, max{glm::round(pixels.max)};
        set(min.x, upsideDown ? height - max.y : min.y, std::max(max.x - min.x, 0),
            std::max(max.y - min.y, 0));
    };

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    apply(glViewport, viewport);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    if (!indices.empty()) {
        const std::span<const Vertex> vertices = allSent ? std::span{contents.vertices} : std::span{sent};
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{indices}.size_bytes(), indices.data(),
                     GL_STREAM_DRAW);
    }
    glActiveTexture(GL_TEXTURE0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glStencilFunc(GL_EQUAL, mark, ~0u);
    glStencilMask(0);
    glEnable(GL_SCISSOR_TEST);

    const Batch* current = nullptr;
    for (const Call& call : calls) {
        const Batch& batch = *call.batch;
        const Material& material = batch.first->material;
        if (current != &batch) {
            current = &batch;
            glBindTexture(GL_TEXTURE_2D, material.texture ? material.texture->Handle() : whiteTexel);
            Switch(GL_BLEND, material.depth != Depth::SOLID);
            Switch(GL_DEPTH_TEST, material.depth != Depth::IGNORE);
            Switch(GL_CULL_FACE, material.oneSided);
            glDepthMask(material.depth == Depth::SOLID);
        }
        Switch(GL_STENCIL_TEST, call.stenciled);
        apply(glScissor, call.scissor);
        if (batch.first->placed) {
            DrawPlaced(*batch.first->placed, upsideDown, viewport, call.reaching);
            continue;
        }
        const Program& program = !material.texture && flatProgram ? *flatProgram : texturedProgram;
        glUseProgram(program.name);
        glUniform1f(program.uniforms[0], upsideDown ? -1 : 1);
        glFrontFace(upsideDown ? GL_CCW : GL_CW);
        glBindVertexArray(vertexArray);
        trianglesSent += static_cast<long>(call.indexCount / 3);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint32_t)));
    }

    // The video player shares the context and expects it as it was made.
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(capability);
    glDepthMask(true);
    glStencilMask(~0u);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return static_cast<int>(calls.size());
}

void DrawQueue::Fill(unsigned framebuffer, IVec2 size, std::span<const Rect> pixels,
                     std::optional<Color> color, bool depth, std::optional<int> mark) {
    if (pixels.empty() || (!color && !depth && !mark)) return;
    // In whole pixels, as a scissor takes them; on the far plane, where the depth is as cleared.
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> triangles;
    const Color filled = color.value_or(BLACK);
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel * filled.a) * 255));
    };
    const std::array<std::uint8_t, 4> premultiplied{byte(filled.r), byte(filled.g), byte(filled.b), byte(1)};
    for (const Rect& rect : pixels) {
        const IVec2 min{rect.min}, max = min + IVec2{rect.Size()};
        if (max.x <= min.x || max.y <= min.y) continue;
        const auto at = static_cast<std::uint32_t>(corners.size());
        for (const IVec2& corner : {min, IVec2{max.x, min.y}, max, IVec2{min.x, max.y}}) {
            const Vec2 clip = Vec2{corner} / Vec2{size} * 2.f - 1.f;
            corners.push_back({Vec4{clip, 1, 1}, Vec2{0.5f}, premultiplied});
        }
        triangles.insert(triangles.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
    if (triangles.empty()) return;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span{corners}.size_bytes(), corners.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{triangles}.size_bytes(), triangles.data(),
                 GL_STREAM_DRAW);
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
    const bool paint = color.has_value();
    glColorMask(paint, paint, paint, paint);
    Switch(GL_DEPTH_TEST, depth);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(depth);
    Switch(GL_STENCIL_TEST, mark.has_value());
    glStencilFunc(GL_ALWAYS, mark.value_or(0), ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(mark ? ~0u : 0);
    const Program& program = flatProgram ? *flatProgram : texturedProgram;
    glUseProgram(program.name);
    glUniform1f(program.uniforms[0], 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, whiteTexel);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_INT, nullptr);

    glColorMask(true, true, true, true);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(true);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(~0u);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_STENCIL_TEST}) glDisable(capability);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

const std::vector<Rect>& DrawQueue::PixelsOfPieces(const PlacedMesh& placed, CardMesh& onCard,
                                                   Rect viewport) {
    CardMesh::Reach& reach = onCard.reach;
    if (reach.localToClip == placed.localToClip && reach.viewport == viewport &&
        reach.pixels.size() == onCard.pieces.size())
        return reach.pixels;
    reach.localToClip = placed.localToClip;
    reach.viewport = viewport;
    std::vector<Rect>& pixels = reach.pixels;
    pixels.clear();
    pixels.reserve(onCard.pieces.size());
    for (const MeshPiece& piece : onCard.pieces) {
        std::array<Vec4, 8> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 corner{piece.box[i & 1].x, piece.box[i >> 1 & 1].y, piece.box[i >> 2 & 1].z};
            corners[i] = placed.localToClip * Vec4{corner, 1};
        }
        const Rect bounds = BoundsOf(corners, [](const Vec4& corner) { return corner; });
        // A pixel more all round, for what the rasteriser's rounding lets reach beyond.
        pixels.push_back(bounds.Empty() ? Rect{}
                                        : Rect{viewport.At((bounds.min + 1.f) / 2.f) - 1.f,
                                               viewport.At((bounds.max + 1.f) / 2.f) + 1.f});
    }
    return pixels;
}

void DrawQueue::DrawPlaced(const PlacedMesh& placed, bool upsideDown, Rect viewport,
                           std::span<const Rect> within) {
    if (!meshProgram) {
        // Made on first need, so that a scene without meshes waits for one program only.
        meshProgram.emplace(Program{Link(MESH_SHADER, TEXTURED_SHADER), {}});
        for (const char* name : MESH_UNIFORMS)
            meshProgram->uniforms.push_back(glGetUniformLocation(meshProgram->name, name));
    }
    const std::vector<int>& at = meshProgram->uniforms;
    const auto color = [](int location, Color value) { glUniform3f(location, value.r, value.g, value.b); };
    glUseProgram(meshProgram->name);
    glUniform1f(at[FLIP], upsideDown ? -1 : 1);
    glUniformMatrix4fv(at[LOCAL_TO_CLIP], 1, GL_FALSE, glm::value_ptr(placed.localToClip));
    glUniformMatrix3fv(at[NORMAL_MATRIX], 1, GL_FALSE, glm::value_ptr(placed.normalMatrix));
    glUniform3fv(at[LIGHT_DIRECTION], 1, glm::value_ptr(placed.lightDirection));
    color(at[DIRECT], placed.direct);
    color(at[AMBIENT], placed.ambient);
    glUniform4f(at[TINT], placed.tint.r, placed.tint.g, placed.tint.b, placed.tint.a);
    glUniform4f(at[UV_AREA], placed.uv.min.x, placed.uv.min.y, placed.uv.Size().x, placed.uv.Size().y);
    glUniform1f(at[GLOW], placed.glow);
    glUniform1f(at[OPACITY], placed.opacity);
    glUniform1f(at[ADDITIVE], placed.additive ? 1 : 0);
    glFrontFace(upsideDown != placed.mirrored ? GL_CCW : GL_CW);

    CardMesh& onCard = meshes.at(placed.mesh.get());
    glBindVertexArray(onCard.vertexArray);
    // Neighbouring pieces that reach the pixels go in one call, in their order.
    const std::vector<Rect>& runs = PixelsOfPieces(placed, onCard, viewport);
    const auto reaches = [&](std::size_t run) {
        return std::ranges::any_of(within, [&](const Rect& area) { return area.Overlaps(runs[run]); });
    };
    std::uint32_t first = 0, count = 0;
    const auto send = [&] {
        meshTrianglesSent += count / 3;
        trianglesSent += count / 3;
        if (count > 0)
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(std::size_t{first} * sizeof(std::uint32_t)));
        count = 0;
    };
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const MeshPiece& piece = onCard.pieces[run];
        if (!reaches(run)) {
            send();
            continue;
        }
        if (count == 0) first = piece.firstIndex;
        count += piece.indexCount;
    }
    send();
}

}  // namespace engine
