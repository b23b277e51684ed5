#pragma once

#include "demo/host.h"
#include "engine/run/engine.h"
#include "main/settings.h"

namespace kiro {

/// What the app is started with.
struct Launch {
    Settings settings;
    std::filesystem::path dataFolder;
    /// Empty for the splash.
    std::string scene;
    engine::IVec2 size{1280, 720};
};

/// One run of the app: the engine with every scene, and the demo host unless a content host is set.
class App {
public:
    /// `platform` brings the device, the outputs, the date and the seed.
    App(const Launch& launch, engine::EngineOptions platform);

    /// Opens the first scene. `prepare` runs just before it is built.
    void Open(const std::function<void()>& prepare = {});

    engine::Engine& Engine() { return *engine; }
    demo::Host& DemoHost() { return host.value(); }

private:
    void Apply(Settings settings);

    std::string firstScene;
    std::optional<demo::Host> host;
    std::optional<engine::Engine> engine;
};

}  // namespace kiro
