#include "engine/run/engine.h"

#include <thread>

#include <malloc.h>

#include "engine/animation/animator.h"
#include "engine/core/background.h"
#include "engine/core/chance.h"
#include "engine/core/lasting.h"
#include "engine/input/touch_router.h"
#include "engine/input/window_input.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/ui/fonts.h"
#include "engine/video/streams.h"

namespace engine {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Shapes the C library's heap for a loop of frames; before the engine starts its threads.
/// - A software graphics driver gathers each frame's triangles in several megabytes that it frees once the
///   frame is drawn. Handed back to the system every time, those pages had to be taken and cleared again in
///   the next frame: in the scenes with the most shapes that was nearly half of the main thread's drawing.
///   The heap keeps about a frame's worth free.
/// - Every thread takes its memory from the one heap: the C library keeps that frame's worth in each heap of
///   its own that a thread gets, and the loaders' and the network's heaps held megabytes that nothing would
///   use again, where the next frame could have.
/// - A block as large as a film's frame or a picture goes back as soon as it is freed: left to itself, the
///   C library raises this limit, and then never gives a closed film's frames back.
void ShapeTheHeap() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, Screen::FRAME_MEMORY);
    mallopt(M_ARENA_MAX, 1);
    constexpr int LARGE_BLOCK = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

}  // namespace

/// In the order in which they need each other.
struct Engine::Services {
    explicit Services(EngineOptions& options)
        : clock(options.date),
          chance(options.seed),
          dataFolder(options.dataFolder),
          screen(options.screen),
          device(std::move(options.device)),
          audio(options.audio),
          stage(std::move(options.scenes)) {}

    Clock clock;
    Chance chance;
    DataFolder dataFolder;
    Preferences preferences;
    Screen screen;
    Fonts fonts;
    std::unique_ptr<Device> device;
    Network network;
    Http http;
    Audio audio;
    Streams streams;
    Background background;
    Input input;
    TouchRouter touchRouter;
    Physics physics;
    Stage stage;
};

Engine::Engine(EngineOptions options) {
    ShapeTheHeap();
    ResetLasting();
    Audio::PrepareProcess(options.audio);
    services = std::make_unique<Services>(options);
    services->stage.sceneChanged += [this] {
        services->preferences.SaveIfChanged();
        ReleaseUnusedArt();
    };
}

Engine::~Engine() {
    services->stage.Clear();
    ResetLasting();
    services->preferences.SaveIfChanged();
}

void Engine::Open(std::string_view scene) {
    services->stage.Load(scene);
    services->stage.FinishFrame();
}

Engine::FrameCost Engine::Step(float seconds, bool draw) {
    Stage& stage = services->stage;
    const auto start = Stopwatch::now();

    services->clock.Advance(seconds, stage.Modal() != nullptr);
    services->input.BeginFrame();
    services->device->Step(seconds);
    services->http.Deliver();
    services->background.Deliver();
    services->streams.Step();
    stage.StartNewComponents();
    services->physics.RunFixedSteps();
    services->touchRouter.Route(services->input.Touches());
    stage.FrameStep();
    stage.AdvanceRoutines();
    Animator::StepAll();
    stage.LateStep();

    const auto beforeDrawing = Stopwatch::now();
    if (draw) services->screen.Present();
    const Duration drawing = Stopwatch::now() - beforeDrawing;

    stage.FinishFrame();
    services->audio.Step(seconds);
    return {Duration{Stopwatch::now() - start - drawing}.count(), drawing.count()};
}

void Engine::Run() {
    WindowInput window;
    auto last = Stopwatch::now();
    while (window.Poll() && !services->stage.QuitRequested()) {
        const auto start = Stopwatch::now();
        services->screen.FollowWindow();
        Step(static_cast<float>(Duration{start - std::exchange(last, start)}.count()), true);
        // A little short, so that a display that sets the pace itself is not missed.
        std::this_thread::sleep_until(start + Duration{0.97 / services->device->targetFrameRate});
    }
}

bool Engine::Busy() const {
    return services->http.Busy() || services->streams.Busy() || services->background.Busy();
}

}  // namespace engine
