#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/lasting.h"
#include "engine/storage/files.h"
#include "photo/front_camera_view.h"

namespace kiro::photo {

/// The picture frames of the cinema room. They keep the last eight selfies, the newest in slot 0.
class DeviceCam : public FrontCameraView {
public:
    static constexpr int SLOTS = 8;

    /// Covers the live view until the camera is first used.
    engine::Ref<engine::Image> savedImage;
    std::array<engine::Ref<engine::Image>, SLOTS> allSavedImages;
    /// Flashes over the frame when a photo is taken (trigger "Flash").
    engine::Ref<engine::Animator> flash;

    /// Starts the camera, or freezes and saves its picture.
    void TogglePhoto();
    void Acivate() { GoLive(); }
    /// Shows the slot's photo as soon as it is decoded. A slot without one that decodes is hidden.
    void LoadImageFromFile(int slot);
    /// No slot moves before the new file is whole.
    void SaveImageToFile(engine::Picture photo);
    /// Puts a path into a slot of the preference store, after moving the slot's own photo up.
    static void UpdateFrame(int slot, const std::string& path);

private:
    void OnStart() override;
    void LoadSlots(int first);
    void Show(int slot, const std::string& path, engine::Result<engine::Picture> photo);

    static inline engine::Lasting<bool> s_swept;
    bool cameraUsed = false;
};

}  // namespace kiro::photo
