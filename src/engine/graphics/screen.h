#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

struct Picture;

struct ScreenOptions {
    IVec2 size{1280, 720};
    std::string title;
    bool fullscreen = false;
    /// Draw without a window, and start OpenGL only once a picture is needed.
    bool offscreen = true;
    /// Off screen, start OpenGL at once, beside the rest of the start, for a picture is needed from the first
    /// frame.
    bool startAtOnce = false;
};

/// The window, and the drawing of the running scene into it.
class Screen : public Service<Screen> {
public:
    /// A screen canvas is at least this large, and larger in one direction where the screen has another
    /// shape.
    static constexpr Vec2 REFERENCE_CANVAS{1920, 1080};
    /// Bytes of freed memory that the process keeps for the next frame rather than giving them back.
    static constexpr int FRAME_MEMORY = 8 << 20;

    /// Throws where there is no display.
    explicit Screen(ScreenOptions screenOptions);
    ~Screen();

    /// The least samples a pixel for meshes: 0 or 4. Flat things have smooth edges of their own.
    int antiAliasing = 0;

    IVec2 Size() const { return options.size; }
    int Width() const { return options.size.x; }
    int Height() const { return options.size.y; }
    /// Pixels to a canvas unit.
    float CanvasScale() const;
    Vec2 CanvasSize() const { return Vec2{Size()} / CanvasScale(); }
    std::string GraphicsInterface() const { return "OpenGL ES 3"; }

    /// Takes over the window's size, which the user may have changed.
    void FollowWindow();
    /// Draws the scene and shows it, where it shows otherwise than the last time; returns whether it did.
    bool Present();
    /// How many pictures were shown so far.
    int Presented() const { return presented; }
    /// Draws everything again next time, as when the window was uncovered.
    void Invalidate();
    /// How many meshes went to the graphics card so far.
    int MeshUploads() const;
    /// Triangles of meshes on the card drawn so far.
    long MeshTrianglesSent() const;
    /// How many pixels the last picture drew again.
    float RedrawnPixels() const;
    /// The scene as it is now, within the part of `pixels` that is on the screen.
    Picture Capture(Rect pixels);
    Picture Capture();
    /// The same part of the scene drawn `scale` times as many pixels each way, as a screen that much larger
    /// would show it; no side larger than `LARGEST_CAPTURE`.
    Picture Capture(Rect pixels, float scale);
    static constexpr int LARGEST_CAPTURE = 4096;
    int DrawCalls() const { return drawCalls; }

    /// Whether OpenGL runs or is starting, and no picture has been shown yet: what is made now is the first
    /// picture.
    bool BeforeFirstPicture() const { return presented == 0 && (window || starting.valid()); }
    /// Starts OpenGL if it is not running yet.
    void RequireGl();
    /// Runs `work` on a thread of its own whose OpenGL context shares the screen's textures, so that making a
    /// large one costs no frame; returns false, and runs nothing, where there is none. What `work` makes is
    /// for the screen to draw once the driver has finished it there.
    bool Beside(std::function<void()> work);
    /// The address of an OpenGL function, for a library that shares the context.
    static void* GlFunction(const char* name);

private:
    bool Draw();
    /// Those pixels of a framebuffer, whose rows run from the bottom, as a picture whose rows run from the
    /// top.
    static Picture Read(unsigned framebuffer, Rect pixels);

    class Loader;
    struct Window;
    ScreenOptions options;
    std::unique_ptr<Window> window;
    /// The window that is being made on another thread.
    std::future<std::unique_ptr<Window>> starting;
    int drawCalls = 0;
    int presented = 0;
    /// A picture was drawn, but not yet shown.
    bool unshown = false;
};

}  // namespace engine
