#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/device/recording_device.h"
#include "engine/scene/stage.h"
#include "engine/storage/temp_folder.h"
#include "main/app.h"

namespace kiro {

/// The whole app with its demo host, played by touch.
class AppTest : public testing::Test {
protected:
    /// Starts the app in that scene. If it is running, it quits first: only its files are left.
    /// `prepare` runs before the scene is built, for overrides at the host, preferences and hand-offs.
    void Start(const std::string& scene, const std::function<void()>& prepare = {});
    /// Runs lines of a driver script; one that fails throws.
    void Play(const std::string& script);

    demo::Host& Host() { return app->DemoHost(); }
    static engine::RecordingDevice& Phone() {
        return dynamic_cast<engine::RecordingDevice&>(engine::Device::Get());
    }

    /// The files of a folder of the data folder, such as "/holodeck/", whose names begin with `readable` and
    /// a dot, as the picture cache names them.
    std::vector<engine::Path> CachedFiles(std::string_view cacheFolder, std::string_view readable) const;

    /// The running scene's first component of that type.
    template <class T>
    static T& The() {
        return *engine::Ref<T>{engine::Stage::Get().Scene().FindBelow<T>()};
    }

    /// The episodes that have been downloaded.
    std::vector<engine::Path> Downloads() const;

    // What the next start uses.
    Launch launch;
    std::optional<engine::DateTime> date;
    std::uint64_t seed = 1;

    engine::TempFolder folder;
    std::optional<App> app;
    std::optional<drive::Driver> driver;
};

}  // namespace kiro
