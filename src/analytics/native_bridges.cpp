/*
 * Passes calls to static methods of the app's Android plugin class, and sets a canvas's scale to
 * the one the platform reports.
 */
#include "analytics/native_bridges.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/net/url.h"
#include "engine/ui/canvas.h"

namespace kiro {

using namespace engine;

namespace {

// The method is found by its name at run time, so the text must match the plugin's own. A failure
// is only logged; the caller does not learn of it.
void CallPlugin(const std::string& method, const std::string& argument) {
    const auto called = Device::Get().CallStatic({Device::Get().Settings().pluginClass}, method, {argument});
    if (!called) LogError("{}", called.Error());
}

void HandToPlayer(const std::string& method, const std::string& url) {
    if (!IsWebAddress(url)) return LogWarning("not a web address, so not played: {}", url);
    CallPlugin(method, url);
}

}  // namespace

std::string NativeInfOnline::ClassIn(const std::string& package) {
    return package + ".AndroidNativeInfOnline";
}

void NativeInfOnline::PlayVideo(const std::string& url) {
    HandToPlayer("PlayVideo", url);
}

void NativeInfOnline::PlayAudio(const std::string& url) {
    HandToPlayer("PlayAudio", url);
}

void NativeInfOnline::NativeTTS(const std::string& text) {
    CallPlugin("TTS", text);
}

void iOSStatusBar::OnStart() {
    // On Android GetScreenScale returns 1, so the canvas gets that factor.
    Owner().Get<Canvas>().scaleFactor = NativeCloudStorage::GetScreenScale();
}

}  // namespace kiro
