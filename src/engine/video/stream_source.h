#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// What a stream plays. The kind is the app's own word, so an address from outside never opens a file or a
/// device.
struct StreamSource {
    enum class Kind { WEB, FILE, CAMERA };

    /// Anything but an http or https address fails.
    static StreamSource Web(std::string url) { return {Kind::WEB, std::move(url)}; }
    static StreamSource File(const std::filesystem::path& path) {
        return {Kind::FILE, "file://" + std::filesystem::absolute(path).string()};
    }
    /// A V4L2 device, such as "/dev/video0". It films at the size that it has nearest to the one wanted.
    static StreamSource Camera(const std::string& device, IVec2 wanted = {}) {
        return {Kind::CAMERA, "av://v4l2:" + device, wanted};
    }

    Kind kind = Kind::WEB;
    std::string url;
    IVec2 cameraSize;
};

}  // namespace engine
