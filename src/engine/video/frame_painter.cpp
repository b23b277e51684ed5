#include "engine/video/frame_painter.h"

#include <optional>
#include <stdexcept>

#include "engine/video/mpv_library.h"

namespace engine {
namespace {

/// The player leaves the fourth byte of each texel to its converter, which as a rule writes it opaque: a pass
/// over every texel of a panorama cost as much as the conversion, so it runs only where a sample is not.
void MakeOpaque(std::vector<std::uint8_t>& texels) {
    constexpr std::uint8_t OPAQUE = 255;
    const std::size_t last = texels.size() - 1;
    if (texels[3] == OPAQUE && texels[last / 8 * 4 + 3] == OPAQUE && texels[last] == OPAQUE) return;
    for (std::size_t alpha = 3; alpha < texels.size(); alpha += 4) texels[alpha] = OPAQUE;
}

}  // namespace

FramePainter::FramePainter(mpv_handle* player, std::function<void(Picture&)> deliverTo)
    : deliver(std::move(deliverTo)) {
    const MpvLibrary& mpv = Mpv();
    char software[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, software}, {}};
    if (mpv.createRenderer(&context, player, parameters) < 0)
        throw std::runtime_error("The player cannot draw");
    mpv.onUpdate(
        context, [](void* self) { static_cast<FramePainter*>(self)->Wake(); }, this);
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

FramePainter::~FramePainter() {
    thread.request_stop();
    thread.join();
    Mpv().freeRenderer(context);
}

void FramePainter::Resize(IVec2 frameSize) {
    const std::lock_guard lock(mutex);
    if (frameSize == size) return;
    size = frameSize;
    due = true;
    woken.notify_one();
}

void FramePainter::Wake() {
    const std::lock_guard lock(mutex);
    due = true;
    woken.notify_one();
}

void FramePainter::Run(std::stop_token stop) {
    std::optional<IVec2> painted;
    std::unique_lock lock(mutex);
    while (woken.wait(lock, stop, [this] { return due && size.x > 0 && size.y > 0; }) &&
           !stop.stop_requested()) {
        due = false;
        const IVec2 wanted = size;
        lock.unlock();
        const bool newFrame = Mpv().update(context) & MPV_RENDER_UPDATE_FRAME;
        // Before the first frame there is nothing to paint but black.
        if (newFrame || (painted && painted != wanted)) Paint(painted.emplace(wanted));
        lock.lock();
    }
}

void FramePainter::Paint(IVec2 frameSize) {
    std::size_t stride = 4 * static_cast<std::size_t>(frameSize.x);
    canvas.width = frameSize.x;
    canvas.height = frameSize.y;
    canvas.rgba.resize(stride * frameSize.y);

    int sides[] = {frameSize.x, frameSize.y};
    char format[] = "rgb0";
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_SW_SIZE, sides},
                                     {MPV_RENDER_PARAM_SW_FORMAT, format},
                                     {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                     {MPV_RENDER_PARAM_SW_POINTER, canvas.rgba.data()},
                                     {}};
    // This returns when the frame is due, which keeps picture and sound together.
    if (Mpv().render(context, parameters) < 0) return;
    MakeOpaque(canvas.rgba);
    deliver(canvas);
}

}  // namespace engine
