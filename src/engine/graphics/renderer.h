#pragma once

#include <map>

#include "engine/graphics/display_list.h"
#include "engine/graphics/draw_queue.h"

namespace engine {

/// Turns the display list into pixels. It keeps the picture in a framebuffer of its own, and draws again only
/// the pixels where something shows otherwise than last time.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Brings the picture of that size up to date, and returns whether it changed.
    bool DrawScene(IVec2 size);
    /// Draws all into another framebuffer, which stands in for the window, and returns the number of draw
    /// calls. The picture is left as it is.
    int DrawWhole(unsigned framebuffer);
    /// Copies the picture into the window's framebuffer.
    void Show() const;
    /// The framebuffer that holds the picture.
    unsigned Picture() const { return canvas.framebuffer; }
    /// Of the last drawing.
    int DrawCalls() const { return drawCalls; }
    /// Draws the whole picture again next time, as after the window was uncovered.
    void Invalidate() { whole = true; }
    int MeshUploads() const { return queue.MeshUploads(); }
    long MeshTrianglesSent() const { return queue.MeshTrianglesSent(); }
    /// How many pixels the last drawing drew again.
    float RedrawnPixels() const { return redrawnPixels; }

private:
    /// Where a pass with solids is drawn: it has depth, and several samples a pixel.
    struct DepthSurface {
        DepthSurface(IVec2 pixels, int sampleCount);
        ~DepthSurface();

        IVec2 size;
        int samples;
        unsigned framebuffer = 0;
        std::array<unsigned, 2> buffers{};
        std::shared_ptr<Texture> resolved;
        bool used = false;
    };

    /// The picture's colour and depth.
    struct Canvas {
        IVec2 size{0};
        unsigned framebuffer = 0;
        std::array<unsigned, 2> buffers{};
    };

    /// What a pass drew, to be compared with the next time.
    struct PassDrawing {
        const Camera* camera;
        Texture* target;
        Rect pixels;
        std::optional<Color> background;
        bool hasSolids;
        /// Drawn apart, into a surface with depth, and then laid into its framebuffer.
        bool withDepth;
        int samples;
        DrawQueue::Contents contents;
        /// Of the target, once drawn into it.
        std::uint64_t targetVersion = 0;

        bool SameFrame(const PassDrawing& other) const {
            return camera == other.camera && target == other.target && pixels == other.pixels &&
                   background == other.background && hasSolids == other.hasSolids &&
                   withDepth == other.withDepth && samples == other.samples;
        }
    };

    void PrepareCanvas(IVec2 size);
    /// Paints the pass into the queue, and takes what it queued.
    PassDrawing Queued(const DisplayList::Pass& pass, int samples);
    /// Draws into its target, or else into `window`; only `within` those pixels where any are given, which
    /// have `mark` in the stencil where they are several: set by its background's fill where `marking`.
    /// Drawn whole `inOne` piece, it is kept off what later passes hide. Returns the number of draw calls.
    int DrawPass(const PassDrawing& drawing, std::span<const Rect> within, unsigned window,
                 bool marking = false, std::optional<DrawQueue::Whole> inOne = {});
    DepthSurface& SurfaceFor(IVec2 size, int samples);
    void QueueItems(const DisplayList::Pass& pass, Vec2 shift);

    DrawQueue queue;
    Canvas canvas;
    std::vector<std::unique_ptr<DepthSurface>> surfaces;
    std::vector<PassDrawing> before;
    /// By the degrees that they reach across.
    std::map<float, std::shared_ptr<const Mesh>> skies;
    bool whole = true;
    /// Of the changed pieces in the stencil, where they were several.
    int mark = 0;
    int drawCalls = 0;
    float redrawnPixels = 0;
};

}  // namespace engine
