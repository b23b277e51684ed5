#pragma once

#include <optional>

#include "engine/device/device.h"
#include "engine/video/stream.h"

namespace engine {

/// What one of the device's cameras sees. The camera is on only between `Play` and `Stop`.
class LiveCamera {
public:
    LiveCamera(CameraDevice camera, IVec2 requestedSize)
        : device(std::move(camera)), requested(requestedSize) {}

    void Play();
    void Stop() { stream.reset(); }
    bool IsPlaying() const { return stream.has_value(); }

    /// The first frame takes a moment after `Play`; a camera that fails never has one.
    bool HasFrame() const { return VideoTexture() != nullptr; }
    /// A copy of the latest frame; empty without one.
    Picture Frame() const { return stream ? stream->Frame() : Picture{}; }
    /// Null without a frame. Whoever keeps it after `Stop` keeps the last frame.
    std::shared_ptr<Texture> VideoTexture() const { return stream ? stream->VideoTexture() : nullptr; }
    /// Of the frames; until there is one, the size that was requested.
    IVec2 Size() const {
        return HasFrame() ? IVec2{stream->Frame().width, stream->Frame().height} : requested;
    }

    // How the frames lie. A computer's are always upright.
    int RotationAngle() const { return 0; }
    bool VerticallyMirrored() const { return false; }

private:
    CameraDevice device;
    IVec2 requested;
    std::optional<Stream> stream;
};

}  // namespace engine
