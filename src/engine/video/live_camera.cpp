/*
 * Opens the camera's stream, or a looping demo film if the device names no file; while one is
 * open, nothing changes.
 */
#include "engine/video/live_camera.h"

#include "engine/core/assets.h"

namespace engine {

void LiveCamera::Play() {
    if (stream) return;
    if (device.file.empty()) {
        const StreamSource demo{StreamSource::Kind::CAMERA, AssetPath("device/demo_camera.mp4").string()};
        stream.emplace(demo, StreamOptions{.loop = true});
    } else {
        stream.emplace(StreamSource::Camera(device.file, requested));
    }
}

}  // namespace engine
