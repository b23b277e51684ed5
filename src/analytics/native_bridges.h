#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kiro {

/// The bridge to the app's Android plugin. Its calls return at once.
struct NativeInfOnline {
    /// The app's package on the phone, unless the settings name another.
    static constexpr const char* DEFAULT_PACKAGE = "org.example.kiro";
    /// The full name of the plugin class in that package.
    static std::string ClassIn(const std::string& package);

    /// Hands a web address to the phone's own player; any other address is refused.
    static void PlayVideo(const std::string& url);
    static void PlayAudio(const std::string& url);
    /// Has the phone read a text aloud.
    static void NativeTTS(const std::string& text);

    // The hooks of audience measurement, of which Android has none.
    static void NativeInfOnlineInit() {}
    static void NativeInfOnlineOptOut() {}
    static void NativeInfOnlineTrackPixel() {}
};

/// The hooks around an audio session, which Android does not need.
struct NativeAudioSettings {
    static void ActivateAudioSessionNative() {}
    static void DeactivateAudioSessionNative() {}
};

/// What the platform says of its screen.
struct NativeCloudStorage {
    static constexpr float GetScreenScale() { return 1; }
};

/// Gives the canvas on its object the scale that the platform asks for.
class iOSStatusBar : public engine::Component {
    void OnStart() override;
};

/// Stands where a scene depends on the device's sensors. On Android there is nothing to check.
class DeviceCheckManager : public engine::Component {};

}  // namespace kiro
