/*
 * Finds the front camera at the start and shows its video in `background`. While the camera has
 * frames, `OnFrame` copies its texture, mirroring and rotation to the view; `Toggle` changes
 * between the running video and a still copy of its last frame. Without a front camera `frontCam`
 * stays empty, and the methods that use it do nothing.
 */
#include "photo/front_camera_view.h"

#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

namespace kiro::photo {

using namespace engine;

void FrontCameraView::OnStart() {
    const std::vector<CameraDevice> devices = Device::Get().Cameras();
    for (const CameraDevice& device : devices) {
        // If several cameras face the front, the last one listed stays, as `emplace` replaces the
        // one before.
        if (device.isFrontFacing) frontCam.emplace(device, RequestedSize());
    }
    if (!devices.empty() && !frontCam) Log("Unable to find front cam");
}

IVec2 FrontCameraView::RequestedSize() const {
    return Screen::Get().Size() / 2;
}

void FrontCameraView::OnFrame() {
    if (!frontCam || !frontCam->HasFrame()) return;
    background->sprite = frontCam->VideoTexture();
    Object& view = background->Owner();
    view.localScale = {1, frontCam->VerticallyMirrored() ? -1 : 1, 1};
    // Turns against the camera's rotation: 90 becomes -90.
    view.SetAngle(static_cast<float>(-frontCam->RotationAngle()));
}

void FrontCameraView::TakePhoto() {
    if (frontCam) frontCam->Stop();
}

void FrontCameraView::GoLive() {
    if (!frontCam) return;
    frontCam->Play();
    // Removes the old photo until the camera's first frame arrives.
    background->sprite = {};
}

std::optional<Picture> FrontCameraView::Toggle() {
    if (!frontCam) return {};
    Log("Taking Photo with dim: {}x{}", frontCam->Size().x, frontCam->Size().y);
    if (!frontCam->IsPlaying()) {
        GoLive();
        return {};
    }

    std::optional<Picture> photo;
    if (frontCam->HasFrame()) {
        photo = frontCam->Frame();
        background->sprite = Texture::FromPicture(*photo);
    }
    TakePhoto();
    return photo;
}

}  // namespace kiro::photo
