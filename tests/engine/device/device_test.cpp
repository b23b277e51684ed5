/*
 * Checks the rules that decide which calls a device accepts, using a device that records what it
 * hands over instead of acting on it. Accepted calls appear in handedOver, so the tests compare
 * the whole list to show that refused ones left no trace. The camera test instead asks which
 * camera comes first.
 */
#include <gmock/gmock.h>

#include "engine/device/recording_device.h"

namespace engine {
namespace {

using HandOver = RecordingDevice::HandOver;
using testing::ElementsAre;

const JavaClass PLUGIN{"org.example.kiro.AndroidNativeInfOnline"};

TEST(DeviceTest, KnowsMethodsByClassNameAndArguments) {
    RecordingDevice device{{.pluginClass = PLUGIN.name}};
    EXPECT_TRUE(device.CallStatic(PLUGIN, "PlayAudio", {"https://a.example/1.mp3"}));
    EXPECT_FALSE(device.CallStatic(PLUGIN, "PlayAudio", {1}));
    EXPECT_FALSE(device.CallStatic(PLUGIN, "Vibrate", {"now"}));
    // The last part of the class name matches, but the package does not, so the full name decides.
    EXPECT_FALSE(device.CallStatic({"org.other.AndroidNativeInfOnline"}, "TTS", {"Hallo"}));
    // Offset 1 plus length 2 reaches to 3, past the end of the two bytes.
    EXPECT_FALSE(
        device.CallStatic({"android.graphics.BitmapFactory"}, "decodeByteArray", {JavaBytes{"ab"}, 1, 2}));
    EXPECT_THAT(device.handedOver, ElementsAre(HandOver{"PlayAudio", "https://a.example/1.mp3"}));
}

TEST(DeviceTest, OpensOnlyWebAndMailAddresses) {
    RecordingDevice device{{.pluginClass = PLUGIN.name}};
    // As a program's argument, "--help" could be taken for an option and not an address.
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", ""}) {
        device.OpenURL(address);
        EXPECT_FALSE(device.CallStatic(PLUGIN, "PlayVideo", {address}));
    }
    device.OpenURL("mailto:kiro@example.org");
    EXPECT_THAT(device.handedOver, ElementsAre(HandOver{"OpenURL", "mailto:kiro@example.org"}));
}

TEST(DeviceTest, TheSettingChoosesTheCamera) {
    // Builds a fresh device for each case and gives an empty name when there is no camera.
    const auto first = [](CameraChoice choice, std::vector<CameraDevice> real) {
        RecordingDevice device{{.camera = choice}};
        device.cameras = std::move(real);
        return device.Cameras().empty() ? "" : device.Cameras().front().name;
    };
    EXPECT_EQ(first(CameraChoice::AUTO, {{"Webcam"}}), "Webcam");
    EXPECT_EQ(first(CameraChoice::AUTO, {}), "Demo");
    EXPECT_EQ(first(CameraChoice::DEMO, {{"Webcam"}}), "Demo");
    EXPECT_EQ(first(CameraChoice::NONE, {{"Webcam"}}), "");
}

}  // namespace
}  // namespace engine
