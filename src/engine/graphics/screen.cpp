#include "engine/graphics/screen.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {

/// A thread of its own with an OpenGL context that shares textures with the screen's: the driver allocates,
/// fills and halves a large texture there, beside the frames, in the order they were asked for.
class Screen::Loader {
public:
    /// Made on the thread whose context is current; that context stays current there.
    explicit Loader(SDL_Window* window, SDL_GLContext shared) {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        // A context of its own needs a surface of its own to be current beside the screen's.
        surface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context = surface ? SDL_GL_CreateContext(surface) : nullptr;
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        SDL_GL_MakeCurrent(window, shared);
        if (context) thread = std::thread([this] { Run(); });
    }

    ~Loader() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
        if (context) SDL_GL_DeleteContext(context);
        if (surface) SDL_DestroyWindow(surface);
    }

    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    bool Runs() const { return thread.joinable(); }

    void Add(std::function<void()> work) {
        {
            const std::lock_guard lock(mutex);
            works.push_back(std::move(work));
        }
        wake.notify_one();
    }

private:
    void Run() {
        SDL_GL_MakeCurrent(surface, context);
        for (std::unique_lock lock(mutex);;) {
            wake.wait(lock, [&] { return stopping || !works.empty(); });
            // What was asked for and not begun is not wanted once the screen goes.
            if (stopping) break;
            const std::function<void()> work = std::move(works.front());
            works.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
        SDL_GL_MakeCurrent(surface, nullptr);
        // SDL frees what it keeps for a thread only for its own threads.
        SDL_TLSCleanup();
    }

    SDL_Window* surface = nullptr;
    SDL_GLContext context = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> works;
    bool stopping = false;
    std::thread thread;
};

struct Screen::Window {
    explicit Window(const ScreenOptions& options) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
        if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        // Left to itself, SDL would fall back on a driver that shows nothing.
        if (!chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error("There is no display to open a window on.");

        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        // The renderer draws into a canvas of its own, with its own depth, and copies only the colour here.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.size.x, options.size.y, flags);
        context = handle ? SDL_GL_CreateContext(handle) : nullptr;
        if (!context) throw std::runtime_error(fmt::format("OpenGL ES 3 does not start: {}", SDL_GetError()));
        SDL_GL_SetSwapInterval(1);
        loader = std::make_unique<Loader>(handle, context);
        renderer.emplace();
    }

    ~Window() {
        loader.reset();
        renderer.reset();
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(handle);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Loader> loader;
    std::optional<Renderer> renderer;
};

Screen::Screen(ScreenOptions screenOptions) : options(std::move(screenOptions)) {
    if (options.offscreen && options.startAtOnce) {
        // Loading the graphics driver and compiling the first program take as long as the rest of the start.
        starting = std::async(std::launch::async, [this] {
            auto made = std::make_unique<Window>(options);
            SDL_GL_MakeCurrent(made->handle, nullptr);
            // SDL frees what it keeps for a thread only for its own threads.
            SDL_TLSCleanup();
            return made;
        });
    }
    if (options.offscreen) return;
    RequireGl();
    FollowWindow();
}

Screen::~Screen() {
    // It goes as one that was made here.
    if (starting.valid()) Guarded([&] { RequireGl(); });
}

float Screen::CanvasScale() const {
    return std::min(Width() / REFERENCE_CANVAS.x, Height() / REFERENCE_CANVAS.y);
}

void Screen::RequireGl() {
    if (window) return;
    if (starting.valid()) {
        window = starting.get();
        SDL_GL_MakeCurrent(window->handle, window->context);
    } else {
        window = std::make_unique<Window>(options);
    }
}

bool Screen::Beside(std::function<void()> work) {
    RequireGl();
    if (!window->loader->Runs()) return false;
    window->loader->Add(std::move(work));
    return true;
}

void* Screen::GlFunction(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

void Screen::FollowWindow() {
    SDL_GL_GetDrawableSize(window->handle, &options.size.x, &options.size.y);
    options.size = glm::max(options.size, 1);
}

bool Screen::Draw() {
    RequireGl();
    const bool changed = window->renderer->DrawScene(Size());
    drawCalls = window->renderer->DrawCalls();
    return changed;
}

bool Screen::Present() {
    const bool changed = Draw();
    // Only what shows differently is shown anew: the window keeps showing the last picture.
    if (!changed && !unshown) return false;
    // Off screen, the picture stays where a shot reads it.
    if (options.offscreen) {
        glFinish();
    } else {
        window->renderer->Show();
        SDL_GL_SwapWindow(window->handle);
    }
    unshown = false;
    ++presented;
    return true;
}

void Screen::Invalidate() {
    if (window) window->renderer->Invalidate();
}

int Screen::MeshUploads() const {
    return window ? window->renderer->MeshUploads() : 0;
}

long Screen::MeshTrianglesSent() const {
    return window ? window->renderer->MeshTrianglesSent() : 0;
}

float Screen::RedrawnPixels() const {
    return window ? window->renderer->RedrawnPixels() : 0;
}

Picture Screen::Capture() {
    return Capture({{0, 0}, Size()});
}

Picture Screen::Capture(Rect pixels) {
    pixels = Rect{glm::round(pixels.min), glm::round(pixels.max)}.Intersection({{0, 0}, Size()});
    if (pixels.Empty()) return {};
    // What is drawn for the picture has not been shown yet.
    unshown |= Draw();
    return Read(window->renderer->Picture(), pixels);
}

Picture Screen::Capture(Rect pixels, float scale) {
    const Vec2 shown{Size()};
    scale = std::min(scale, LARGEST_CAPTURE / std::max(shown.x, shown.y));
    if (scale <= 1) return Capture(pixels);
    // The size is rounded once, so that a capture meant to be as large as a picture is exactly that large.
    const Vec2 corner = glm::round(pixels.min * scale);
    pixels = Rect{corner, corner + glm::round(pixels.Size() * scale)}.Intersection(
        {{0, 0}, glm::round(shown * scale)});
    if (pixels.Empty()) return {};

    // The scene is laid out in canvas units, so a larger screen of the same shape shows the same picture.
    RequireGl();
    const IVec2 screenSize = options.size;
    const auto larger = Texture::Target(IVec2{glm::round(shown * scale)});
    options.size = larger->Size();
    window->renderer->DrawWhole(larger->Framebuffer());
    options.size = screenSize;
    return Read(larger->Framebuffer(), pixels);
}

Picture Screen::Read(unsigned framebuffer, Rect pixels) {
    const IVec2 corner{pixels.min}, size{pixels.Size()};
    const std::ptrdiff_t stride = size.x * 4;
    std::vector<std::uint8_t> rgba(stride * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (auto top = rgba.begin(), bottom = rgba.end() - stride; top < bottom;
         top += stride, bottom -= stride) {
        std::swap_ranges(top, top + stride, bottom);
    }
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
    return {size.x, size.y, std::move(rgba)};
}

}  // namespace engine
