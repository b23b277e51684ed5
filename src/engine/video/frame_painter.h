#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/math.h"
#include "engine/graphics/picture.h"

struct mpv_handle;
struct mpv_render_context;

namespace engine {

/// Paints a player's frames into memory when they are due, on a thread of its own. So the main loop only
/// uploads finished pictures, and the player never touches the renderer's OpenGL state.
class FramePainter {
public:
    /// `deliver` runs on that thread, and may swap the picture for an old one to paint over.
    FramePainter(mpv_handle* player, std::function<void(Picture&)> deliver);
    ~FramePainter();

    /// Nothing is painted until a size is known.
    void Resize(IVec2 frameSize);

private:
    void Wake();
    void Run(std::stop_token stop);
    void Paint(IVec2 frameSize);

    std::function<void(Picture&)> deliver;
    mpv_render_context* context = nullptr;
    Picture canvas;

    std::mutex mutex;
    std::condition_variable_any woken;
    bool due = false;
    IVec2 size;
    std::jthread thread;
};

}  // namespace engine
