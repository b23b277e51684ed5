/*
 * Calls Android's media classes by name through the device bridge. One path takes PNG bytes in
 * memory, decodes them into a bitmap and inserts that as a new gallery entry; the other broadcasts
 * a scan request for a picture file named by its path. A step that fails ends its path at once and
 * hands its error to the caller.
 */
#include "photo/booth/native_gallery.h"

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace kiro::photo {

using namespace engine;

Result<std::string> NativeGallery::SaveImageToGallery(const std::string& png, const std::string& title,
                                                      const std::string& description) {
    const auto bitmap = Texture2DToAndroidBitmap(png);
    if (!bitmap) return Failure{bitmap.Error()};
    const auto resolver = Device::Get().Call(Activity(), "getContentResolver", {});
    if (!resolver) return Failure{resolver.Error()};
    const auto entry = Device::Get().CallStatic({MediaStoreImagesMediaClass}, "insertImage",
                                                {*resolver, *bitmap, title, description});
    if (!entry) return Failure{entry.Error()};
    // `insertImage` gives the entry's address as a string, or null when nothing was stored;
    // without a string the call ends in the Failure below.
    if (const auto* address = std::get_if<std::string>(&*entry)) return *address;
    return Failure{"the gallery refused it"};
}

Result<JavaValue> NativeGallery::Texture2DToAndroidBitmap(const std::string& png) {
    return Device::Get().CallStatic({"android.graphics.BitmapFactory"}, "decodeByteArray",
                                    {JavaBytes{png}, 0, static_cast<int>(png.size())});
}

JavaObject NativeGallery::Activity() {
    // The first call fetches the activity; later ones reuse it while `_activity` holds it.
    if (!*_activity) _activity = Device::Get().CurrentActivity();
    return **_activity;
}

Result<> NativeGallery::TrySaveImageToGallery(const std::string& path) {
    Log("KiroApp - Load Image <{}> to Android Gallery", path);
    Device& device = Device::Get();
    const JavaClass intentClass{"android.content.Intent"};
    const auto intent = device.NewObject(intentClass);
    if (!intent) return Failure{intent.Error()};
    const auto action = device.StaticField(intentClass, "ACTION_MEDIA_SCANNER_SCAN_FILE");
    if (!action) return Failure{action.Error()};
    if (const auto set = device.Call(*intent, "setAction", {*action}); !set) return Failure{set.Error()};
    const auto uri = device.CallStatic({"android.net.Uri"}, "parse", {"file://" + path});
    if (!uri) return Failure{uri.Error()};
    if (const auto set = device.Call(*intent, "setData", {*uri}); !set) return Failure{set.Error()};
    if (const auto sent = device.Call(device.CurrentActivity(), "sendBroadcast", {*intent}); !sent)
        return Failure{sent.Error()};
    // Success means that the broadcast was sent; the scan runs on its own, and its outcome does
    // not come back here.
    return {};
}

}  // namespace kiro::photo
