#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Texture;
struct Mesh;

/// Gathers triangles into as few OpenGL draw calls as their order allows, and keeps meshes on the graphics
/// card.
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

    /// A mesh as it is placed and lit. Its vertices stay on the card, which moves and lights them.
    struct PlacedMesh {
        std::shared_ptr<const Mesh> mesh;
        Mat4 localToClip{1};
        /// Turns the mesh's normals into the world's.
        glm::mat3 normalMatrix{1};
        Vec3 lightDirection{0, 0, 1};
        Color direct;
        Color ambient;
        Color tint;
        /// Where the picture lies, in fractions of its texture.
        Rect uv{{0, 0}, {1, 1}};
        float glow = 0;
        float opacity = 1;
        bool additive = false;
        /// Mirrored, so that its triangles run the other way round.
        bool mirrored = false;

        bool operator==(const PlacedMesh&) const = default;
    };

    /// How one drawing differs from the one before.
    struct Changes {
        struct Change {
            /// The whole pixels that a draw may have changed, with one more all round for what reaches into
            /// its neighbours.
            Rect pixels;
            /// How many of `covers` were drawn before it, and so do not hide it.
            std::size_t coversBefore = 0;
        };
        std::vector<Change> changed;
        /// Whole pixels where draws that did not change hide all that is drawn before them, in their order.
        std::vector<Rect> covers;
    };

    /// All that was added between two `Take`s, in order.
    class Contents {
    public:
        /// Where, in pixels of `viewport`, these draw otherwise than `before` did; nothing where they draw
        /// the same.
        Changes Differences(const Contents& before, Rect viewport) const;
        /// The whole pixels that its draws fill with opaque colour, each draw's that has any, in their order.
        const std::vector<Rect>& Covers() const;
        /// The first of its draws that shows in `area` of `viewport`: the last whose opaque cover holds all
        /// of it, unless a solid drawn before that one and not wholly behind it reaches the area; none where
        /// no draw hides the area.
        std::optional<std::size_t> FirstShownIn(Rect area, Rect viewport) const;

    private:
        friend class DrawQueue;

        struct Draw {
            Material material;
            /// Of the texture, when it was added.
            std::uint64_t version = 0;
            /// In clip space.
            Rect bounds;
            std::uint32_t firstVertex = 0, vertexCount = 0;
            std::uint32_t firstIndex = 0, indexCount = 0;
            std::optional<PlacedMesh> placed;
            /// Of `covers`: the rectangles of whole pixels that it fills with opaque colour.
            std::uint32_t firstCover = 0, coverCount = 0;
            /// The nearest and the farthest depth that it reaches, in clip space, where it tests depth.
            Vec2 depths{-INFINITY, INFINITY};
        };

        bool Same(const Draw& draw, const Contents& before, const Draw& then) const;
        static Rect PixelsOf(const Draw& draw, Rect viewport);
        /// Whether one of the draw's covers holds all of that area.
        bool Hides(const Draw& draw, Rect area) const;

        std::vector<Vertex> vertices;
        /// Each draw's own, counted from its first vertex.
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covers;
        std::vector<Draw> draws;
    };

    DrawQueue();
    ~DrawQueue();
    DrawQueue(const DrawQueue&) = delete;
    DrawQueue& operator=(const DrawQueue&) = delete;

    /// Drops what lies outside the view. `covers` are rectangles of whole pixels of the view that the
    /// triangles fill with opaque colour, so that nothing drawn before them shows there; they may overlap.
    void Add(const Material& material, std::span<const Vertex> added,
             std::span<const std::uint32_t> triangles, std::span<const Rect> covers = {});
    void Add(const Material& material, PlacedMesh placed);
    /// What has been added since the last time.
    Contents Take();
    /// Of a picture drawn whole, in one piece.
    struct Whole {
        /// The whole pixels that the passes drawn after this one fill with opaque colour.
        std::span<const Rect> hiddenLater;
    };

    /// Draws into the viewport of a framebuffer, only `within` those pixels where any are given, and returns
    /// the number of draw calls. Where several are given, the framebuffer's stencil is `mark` in them and
    /// something else around them, so that each batch is drawn once. Textures have their top row first, so
    /// into them it draws `upsideDown`. Where the picture is drawn `whole`, a batch is kept off what a later
    /// opaque draw hides, in further calls where that spares more than they cost.
    int Flush(const Contents& contents, unsigned framebuffer, int height, Rect viewport, bool upsideDown,
              std::span<const Rect> within = {}, int mark = 0, std::optional<Whole> whole = {});

    /// Sets those pixels of a framebuffer of that size to `color` where it is given, its depth to the
    /// farthest where `depth`, and its stencil to `mark` where it is given: as clearing each of them would,
    /// in one call.
    void Fill(unsigned framebuffer, IVec2 size, std::span<const Rect> pixels, std::optional<Color> color,
              bool depth, std::optional<int> mark = {});

    /// Flat things are drawn faster with a program of their own, which is left out of the first picture so
    /// that it comes sooner.
    void PrepareFlatProgram();
    /// Software OpenGL compiles a pipeline for each way of drawing when it is first drawn, which takes longer
    /// than a frame. Once the flat program exists, this draws one of the ways that later frames will need
    /// into those pixels of a framebuffer of that size, which are cleared and drawn again after it; it
    /// returns whether there was one left. Drawn into the picture's own framebuffer, it makes the pipelines
    /// that the picture takes, and no others.
    bool PrepareNextWayOfDrawing(unsigned framebuffer, IVec2 size, Rect pixels);
    bool WaysLeftToPrepare() const { return flatProgram && preparedWays < WAYS_OF_DRAWING; }
    /// How many meshes went to the graphics card so far.
    int MeshUploads() const { return meshUploads; }
    /// How many triangles of meshes on the card were drawn so far.
    long MeshTrianglesSent() const { return meshTrianglesSent; }
    /// How many triangles, of meshes and of all else, every queue has sent to be drawn so far.
    static long TrianglesSent() { return trianglesSent; }

private:
    /// A run of a mesh's triangles, in their order, and the box around them in the mesh's own space.
    struct MeshPiece {
        std::uint32_t firstIndex = 0, indexCount = 0;
        std::array<Vec3, 2> box{};
    };

    /// A mesh's vertices on the card.
    struct CardMesh {
        std::weak_ptr<const Mesh> mesh;
        unsigned vertexArray = 0;
        std::array<unsigned, 2> buffers{};
        int indexCount = 0;
        /// Around all its vertices, in its own space.
        std::array<Vec3, 2> box{};
        /// Where only some pixels are drawn again, only the pieces that reach them are sent.
        std::vector<MeshPiece> pieces;
        /// Where the pieces drew when last placed: a mesh that stands still reaches the same pixels on every
        /// frame that is drawn again, and a board holds thousands of pieces.
        struct Reach {
            Mat4 localToClip{0};
            Rect viewport;
            std::vector<Rect> pixels;
        } reach;
    };

    /// A linked program and where its uniforms are.
    struct Program {
        unsigned name = 0;
        std::vector<int> uniforms;
    };

    /// Whole pixels that a draw fills with opaque colour, which hide what the draws before `after` drew.
    struct Hider {
        Rect pixels;
        std::size_t after = 0;
    };

    /// The covers of the draws that ignore depth, and after them those of later passes; the largest first.
    static std::vector<Hider> HidersOf(const Contents& contents, std::span<const Rect> hiddenLater);
    /// Where a batch is drawn, and the first of the queue's draws that it takes there.
    struct Part {
        Rect pixels;
        std::size_t from = 0;
    };

    /// The parts of `piece` in which a batch's draws, where `taken`, are drawn: under what a later draw
    /// hides, only the draws from that one on, where the pixels spared outweigh the further calls.
    static std::vector<Part> PartsShown(const Contents& contents,
                                        std::span<const Contents::Draw* const> draws,
                                        std::span<const Rect> pixels, const std::vector<bool>& taken,
                                        Rect piece, std::span<const Hider> hiders);
    const CardMesh& OnCard(const std::shared_ptr<const Mesh>& mesh);
    /// Where each of its pieces can draw, in pixels of `viewport`; none for those out of view.
    static const std::vector<Rect>& PixelsOfPieces(const PlacedMesh& placed, CardMesh& onCard, Rect viewport);
    /// Sends those of its triangles that can reach `within`, pixels of `viewport`.
    void DrawPlaced(const PlacedMesh& placed, bool upsideDown, Rect viewport, std::span<const Rect> within);

    Contents adding;
    // These go with the OpenGL context.
    Program texturedProgram;
    std::optional<Program> flatProgram;
    std::optional<Program> meshProgram;
    unsigned whiteTexel = 0;
    /// Filling pieces with and without a mark; flat things, art and text over a mark; text without one.
    static constexpr int WAYS_OF_DRAWING = 6;
    int preparedWays = 0;
    /// Art and text, for preparing their ways of drawing.
    std::array<std::shared_ptr<Texture>, 2> preparingTextures;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    std::unordered_map<const Mesh*, CardMesh> meshes;
    int meshUploads = 0;
    long meshTrianglesSent = 0;
    inline static long trianglesSent = 0;
};

}  // namespace engine
