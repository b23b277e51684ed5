#pragma once

#include <optional>
#include <string>

#include "engine/core/lasting.h"
#include "engine/core/result.h"
#include "engine/device/java.h"

namespace kiro::photo {

/// The bridge to the Android photo gallery. Pictures come as PNG, since encoding is not for the main loop.
class NativeGallery {
public:
    static constexpr const char* MediaStoreImagesMediaClass = "android.provider.MediaStore$Images$Media";

    /// Gives the address of the new entry.
    static engine::Result<std::string> SaveImageToGallery(const std::string& png, const std::string& title,
                                                          const std::string& description);
    static engine::Result<engine::JavaValue> Texture2DToAndroidBitmap(const std::string& png);
    static engine::JavaObject Activity();
    /// Tells the gallery of a picture file.
    static engine::Result<> TrySaveImageToGallery(const std::string& path);

private:
    static inline engine::Lasting<std::optional<engine::JavaObject>> _activity;
};

}  // namespace kiro::photo
