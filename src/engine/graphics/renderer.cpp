#include "engine/graphics/renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/guard.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

void Clear(unsigned framebuffer, Color color, std::optional<Rect> pixels = {}) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (pixels) {
        const IVec2 corner{pixels->min}, size{pixels->Size()};
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void ClearDepth(unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
}

/// For a pixel of solids. Nearly free on a graphics card; drawn in software, they more than double the cost
/// of a frame.
int Samples() {
    constexpr int CARD_SAMPLES = 4;
    static const bool inSoftware =
        Contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
    return std::max(Screen::Get().antiAliasing, inSoftware ? 0 : CARD_SAMPLES);
}

Mesh SkyMesh(float degreesAcross) {
    constexpr std::uint32_t COLUMNS = 64, ROWS = 32;
    Mesh mesh;
    for (std::uint32_t row = 0; row <= ROWS; ++row) {
        for (std::uint32_t column = 0; column <= COLUMNS; ++column) {
            const Vec2 uv = Vec2{column, row} / Vec2{COLUMNS, ROWS};
            const Vec3 direction = Euler({90 - uv.y * 180, (uv.x - 0.5f) * degreesAcross, 0}) * FORWARD;
            const auto at = static_cast<std::uint32_t>(mesh.vertices.size());
            const std::uint32_t below = at - COLUMNS - 1;
            mesh.vertices.push_back({direction, -direction, WHITE, uv});
            if (row > 0 && column > 0)
                mesh.indices.insert(mesh.indices.end(), {below - 1, at - 1, at, below - 1, at, below});
        }
    }
    return mesh;
}

}  // namespace

Renderer::DepthSurface::DepthSurface(IVec2 pixels, int sampleCount)
    : size(pixels), samples(sampleCount), resolved(Texture::Target(pixels)) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, buffers.data());
    const auto attach = [&](unsigned buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

Renderer::DepthSurface::~DepthSurface() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, buffers.data());
}

int Renderer::DrawScene(unsigned windowFramebuffer) {
    drawCalls = 0;
    windowTarget = windowFramebuffer;
    for (const auto& surface : surfaces) surface->used = false;
    Texture::UploadOneAhead();
    MatchArtToScreen();
    Clear(windowTarget, BLACK);
    const DisplayList list;
    for (const DisplayList::Pass& pass : list.passes) {
        if (!pass.view.pixels.Empty()) DrawPass(pass);
    }
    std::erase_if(surfaces, [](const auto& surface) { return !surface->used; });
    return drawCalls;
}

void Renderer::DrawPass(const DisplayList::Pass& pass) {
    Texture* target = pass.camera ? pass.camera->target.get() : nullptr;
    const unsigned framebuffer = target ? target->Framebuffer() : windowTarget;
    const Rect pixels = pass.view.pixels;
    if (pass.camera && pass.camera->background) {
        Clear(framebuffer, *pass.camera->background, target ? std::nullopt : std::optional{pixels});
    }

    // The window has depth of its own, but only one sample a pixel.
    if (pass.hasSolids && (target || Samples() > 0)) {
        const Sprite drawn = DrawWithDepth(pass);
        Painter painter{queue, View{.pixels = pixels}, false};
        painter.Begin(Mat4{1}, 1, pixels, false);
        painter.Picture(drawn, {{-1, -1}, {1, 1}}, WHITE);
    } else {
        if (pass.hasSolids) ClearDepth(framebuffer);
        QueueItems(pass, {});
    }
    drawCalls += queue.Flush(framebuffer, target ? target->Size().y : 0, pixels, target != nullptr);
}

std::shared_ptr<Texture> Renderer::DrawWithDepth(const DisplayList::Pass& pass) {
    const IVec2 size{pass.view.pixels.Size()};
    const int samples = Samples();
    auto found = std::ranges::find_if(
        surfaces, [&](const auto& each) { return each->size == size && each->samples == samples; });
    DepthSurface& surface = found != surfaces.end()
                                ? **found
                                : *surfaces.emplace_back(std::make_unique<DepthSurface>(size, samples));
    surface.used = true;

    Clear(surface.framebuffer, CLEAR);
    ClearDepth(surface.framebuffer);
    QueueItems(pass, -pass.view.pixels.min);
    drawCalls += queue.Flush(surface.framebuffer, size.y, {{0, 0}, size}, true);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.resolved->Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return surface.resolved;
}

void Renderer::QueueItems(const DisplayList::Pass& pass, Vec2 shift) {
    const auto shifted = [&](Rect pixels) { return Rect{pixels.min + shift, pixels.max + shift}; };
    View view = pass.view;
    view.pixels = shifted(view.pixels);

    if (pass.camera && pass.camera->sky && pass.camera->sky->picture) {
        const PanoramaSky& sky = *pass.camera->sky;
        const Mat4 around = glm::translate(Mat4{1}, view.eye) * glm::mat4_cast(AngleAxis(sky.turn, UP));
        Painter painter{queue, view, false};
        painter.Begin(glm::scale(around, Vec3{pass.camera->farPlane / 2}), 1, view.pixels, false);
        painter.Solid(SkyMesh(sky.degreesAcross), WHITE, sky.picture, 1, false);
    }

    Painter painter{queue, view, pass.hasSolids};
    for (const DisplayList::Item* item : pass.items) {
        if (!item->graphic || item->state.alpha * item->graphic->color.a <= 0) continue;
        const Rect window = pass.Window(*item);
        if (window.Empty()) continue;
        painter.Begin(item->state.matrix, item->state.alpha, shifted(window), item->graphic->additive);
        Guarded([&] { item->graphic->Paint(painter); });
    }
}

}  // namespace engine
