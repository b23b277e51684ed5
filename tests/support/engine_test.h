#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/device/recording_device.h"
#include "engine/graphics/picture.h"
#include "engine/scene/stage.h"
#include "engine/storage/temp_folder.h"

/// A real engine with an empty scene, off screen at 960 x 540: two canvas units to a pixel.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(engine::SceneCatalogue scenes = {})
        : running({.dataFolder = folder.Root(),
                   .device = std::make_unique<engine::RecordingDevice>(engine::DeviceSettings{}),
                   .screen = {.size = {960, 540}},
                   .audio = engine::AudioOutput::LOOPBACK,
                   .seed = 1,
                   .scenes = std::move(scenes)}) {}

    static engine::Object& Scene() { return engine::Stage::Get().Scene(); }
    /// The screen as it is now; its pixels count from the top left, as the driver's do.
    static engine::Picture Look() { return engine::Screen::Get().Capture(); }

    engine::TempFolder folder;
    engine::Engine running;
    drive::Driver driver{running};
};

MATCHER_P(IsAbout, color, "") {
    *result_listener << "it is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.08f;
}
