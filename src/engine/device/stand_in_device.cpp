/*
 * Answers the app's Android calls without Android. Each call is written out as a signature, with
 * the types of its arguments, and compared as text with the few that are known; any other gives a
 * `Failure`. A match thus settles the number and types of the arguments, and the code after it
 * reads them without further checks. Objects are strings behind shared handles, and what leaves
 * the app goes through `Open`, `Tell` and `AddToGallery`, which a derived class supplies.
 */
#include "engine/device/stand_in_device.h"

#include <array>

#include "engine/core/log.h"
#include "engine/net/url.h"

namespace engine {
namespace {

const std::string ACTIVITY = "android.app.Activity";
const std::string BITMAP = "android.graphics.Bitmap";
const std::string BITMAP_FACTORY = "android.graphics.BitmapFactory";
const std::string INTENT = "android.content.Intent";
const std::string MEDIA_STORE = "android.provider.MediaStore$Images$Media";
const std::string RESOLVER = "android.content.ContentResolver";
const std::string URI = "android.net.Uri";

/// Each object here is one string: a bitmap its PNG, a URI its text, an intent its data.
JavaObject MakeObject(const std::string& type, std::string content = {}) {
    // The `shared_ptr<void>` still destroys its content as a `std::string`. `ContentOf` casts back
    // to that type, so objects for this device must be made here.
    return {{type}, std::make_shared<std::string>(std::move(content))};
}

// Needs an object with a handle. The string is shared by all copies of the object, so a write
// through one shows in the others.
std::string& ContentOf(const JavaObject& object) {
    return *static_cast<std::string*>(object.handle.get());
}

std::string& ContentOf(const JavaValue& value) {
    return ContentOf(std::get<JavaObject>(value));
}

// An object without a handle is named "null", like the empty value, so it matches no signature
// that asks for its type, and `ContentOf` is not reached with it.
std::string TypeName(const JavaValue& value) {
    if (const auto* object = std::get_if<JavaObject>(&value))
        return object->handle ? object->type.name : "null";
    // In the order of the alternatives of `JavaValue`, for the index picks the name: an int has
    // index 1. Objects, at index 4, have returned before.
    constexpr std::array names{"null", "int", "String", "byte[]"};
    return names.at(value.index());
}

std::string Signature(const std::string& type, const std::string& method,
                      const std::vector<std::string>& parameters) {
    // For `URI`, "parse" and one String this gives "android.net.Uri.parse(String)".
    return fmt::format("{}.{}({})", type, method, fmt::join(parameters, ", "));
}

std::string SignatureOfCall(const std::string& type, const std::string& method,
                            const JavaArguments& arguments) {
    std::vector<std::string> parameters;
    for (const JavaValue& argument : arguments) parameters.push_back(TypeName(argument));
    return Signature(type, method, parameters);
}

Failure Unknown(const std::string& what) {
    return {"the device has no " + what};
}

Result<JavaValue> DecodeByteArray(const JavaArguments& arguments) {
    const std::string& bytes = std::get<JavaBytes>(arguments[0]).bytes;
    const int offset = std::get<int>(arguments[1]);
    const int length = std::get<int>(arguments[2]);
    // Subtracting the offset, rather than adding it to the length, keeps two large ints from
    // overflowing. Of 10 bytes, offset 4 with length 6 passes and with length 7 fails. What passes
    // is a range that `substr` takes without throwing or cutting short.
    if (offset < 0 || length < 0 || length > std::ssize(bytes) - offset)
        return Failure{"no such range of bytes"};
    return JavaValue{MakeObject(BITMAP, bytes.substr(offset, length))};
}

}  // namespace

Result<JavaValue> StandInDevice::CallStatic(const JavaClass& type, const std::string& method,
                                            const JavaArguments& arguments) {
    const std::string call = SignatureOfCall(type.name, method, arguments);
    for (const char* known : {"PlayVideo", "PlayAudio", "TTS"}) {
        // The plugin's class name comes from the settings, so this signature is built at each
        // call.
        if (call == Signature(Settings().pluginClass, known, {"String"})) {
            return CallPlugin(method, std::get<std::string>(arguments[0]));
        }
    }
    if (call == Signature(BITMAP_FACTORY, "decodeByteArray", {"byte[]", "int", "int"})) {
        return DecodeByteArray(arguments);
    }
    if (call == Signature(URI, "parse", {"String"})) {
        return JavaValue{MakeObject(URI, std::get<std::string>(arguments[0]))};
    }
    if (call == Signature(MEDIA_STORE, "insertImage", {RESOLVER, BITMAP, "String", "String"})) {
        // The resolver and the fourth argument matter only for the match; title and PNG are what
        // is handed on.
        const auto entry = AddToGallery(std::get<std::string>(arguments[2]), ContentOf(arguments[1]));
        if (!entry) return Failure{entry.Error()};
        return JavaValue{*entry};
    }
    return Unknown(call);
}

// "TTS" takes any text, while the other methods need a web address and fail without one. Success
// gives the empty value, as a `void` method does.
Result<JavaValue> StandInDevice::CallPlugin(const std::string& method, const std::string& text) {
    if (method == "TTS") {
        Tell(method, text);
    } else if (IsWebAddress(text)) {
        Open(method, text);
    } else {
        return Failure{"not a web address: " + text};
    }
    return JavaValue{};
}

Result<JavaValue> StandInDevice::Call(const JavaObject& object, const std::string& method,
                                      const JavaArguments& arguments) {
    const std::string call = SignatureOfCall(TypeName(object), method, arguments);
    if (call == Signature(ACTIVITY, "getContentResolver", {})) return JavaValue{MakeObject(RESOLVER)};
    if (call == Signature(ACTIVITY, "sendBroadcast", {INTENT})) {
        Tell(method, ContentOf(arguments[0]));
        return JavaValue{};
    }
    // Gives back the same object, so that calls can be chained; the action itself is not kept.
    if (call == Signature(INTENT, "setAction", {"String"})) return JavaValue{object};
    if (call == Signature(INTENT, "setData", {URI})) {
        // Writes through the shared handle, so the caller's own intent changes too.
        // `sendBroadcast` later tells this text.
        ContentOf(object) = ContentOf(arguments[0]);
        return JavaValue{object};
    }
    return Unknown(call);
}

Result<JavaValue> StandInDevice::StaticField(const JavaClass& type, const std::string& field) {
    if (type.name != INTENT || field != "ACTION_MEDIA_SCANNER_SCAN_FILE")
        return Unknown(type.name + "." + field);
    return JavaValue{"android.intent.action.MEDIA_SCANNER_SCAN_FILE"};
}

// A new intent has empty data until `setData` fills it.
Result<JavaObject> StandInDevice::NewObject(const JavaClass& type) {
    if (type.name != INTENT) return Unknown(type.name);
    return MakeObject(INTENT);
}

JavaObject StandInDevice::CurrentActivity() {
    return MakeObject(ACTIVITY);
}

void StandInDevice::OpenURL(const std::string& url) {
    if (IsWebAddress(url) || url.starts_with("mailto:")) {
        Open("OpenURL", url);
    } else {
        LogWarning("Not opened, since it is neither a web nor a mail address: {}", url);
    }
}

// Real cameras are asked for under `AUTO` alone. Where that finds none, or under `DEMO`, the list
// holds the demo camera; under `NONE` it stays empty.
std::vector<CameraDevice> StandInDevice::Cameras() {
    const CameraChoice choice = Settings().camera;
    auto cameras = choice == CameraChoice::AUTO ? RealCameras() : std::vector<CameraDevice>{};
    if (!cameras.empty()) return cameras;

    // The exchange runs only when the choice is not `DEMO`, so the message comes once per device,
    // at the first real miss.
    if (choice != CameraChoice::DEMO && !std::exchange(missedCamera, true)) Log("There is no camera.");
    if (choice != CameraChoice::NONE) cameras.push_back({.name = "Demo", .isFrontFacing = true});
    return cameras;
}

}  // namespace engine
