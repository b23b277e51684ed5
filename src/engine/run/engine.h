#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_catalogue.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path dataFolder;
    std::unique_ptr<Device> device;
    ScreenOptions screen;
    AudioOutput audio = AudioOutput::NONE;
    /// Unset, the date and chance are the machine's.
    std::optional<DateTime> date;
    std::optional<std::uint64_t> seed;
    SceneCatalogue scenes;
};

/// Owns every service and runs the frames. There is one at a time; the next starts from nothing but the
/// files.
class Engine {
public:
    /// Real seconds that a frame took.
    struct FrameCost {
        double logic = 0;
        double drawing = 0;
    };

    explicit Engine(EngineOptions options);
    ~Engine();

    /// Makes that scene the running one, at once.
    void Open(std::string_view scene);
    /// One frame that stands for so many seconds.
    FrameCost Step(float seconds, bool draw);
    /// Runs frames in the window until it is closed or the app quits.
    void Run();

    /// Whether anything is under way that takes real time: a request, a stream or work on another thread.
    bool Busy() const;

private:
    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace engine
