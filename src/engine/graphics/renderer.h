#pragma once

#include "engine/graphics/display_list.h"
#include "engine/graphics/draw_queue.h"

namespace engine {

/// Turns the display list into pixels.
class Renderer {
public:
    /// Draws into the window, or into the framebuffer that stands in for it, and returns the number of draw
    /// calls.
    int DrawScene(unsigned windowFramebuffer = 0);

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

    void DrawPass(const DisplayList::Pass& pass);
    std::shared_ptr<Texture> DrawWithDepth(const DisplayList::Pass& pass);
    void QueueItems(const DisplayList::Pass& pass, Vec2 shift);

    DrawQueue queue;
    std::vector<std::unique_ptr<DepthSurface>> surfaces;
    unsigned windowTarget = 0;
    int drawCalls = 0;
};

}  // namespace engine
