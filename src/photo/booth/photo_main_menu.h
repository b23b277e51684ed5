#pragma once

#include "app/frame/default_menu.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/button.h"
#include "photo/front_camera_view.h"

namespace kiro::photo {

/// The booth's camera.
class PhotoGameCam : public FrontCameraView {
public:
    /// Starts the live picture, or freezes it.
    void TogglePhoto() { Toggle(); }
    /// The live picture, upright, in place of whatever the view showed; without a camera, the view's own.
    void ShowLive();
    /// A finished picture in place of the camera's, upright, with the camera stopped.
    void ShowPicture(engine::Sprite picture);

private:
    /// The photo is saved at the camera's resolution: the whole screen's, since a tablet's front camera has
    /// at least that many pixels.
    engine::IVec2 RequestedSize() const override;
};

/// The photo booth's controller: it leads from the live camera to the frozen photo with its stickers.
class PhotoMainMenu : public SceneSingleton<PhotoMainMenu, DefaultMenu> {
public:
    Ref<CanvasGroup> MainControls;
    Ref<CanvasGroup> TippeAufDenRahmen;
    Ref<Object> CamControls;
    /// Its object has the frame's animator.
    Ref<Button> Rahmen;
    Ref<PhotoGameCam> deviceCam;
    Ref<CanvasGroup> DeleteArea;
    Ref<Animator> toolbar;
    Ref<Object> ScreenshotBtn;
    Ref<Object> RotateBtn;
    Ref<Object> ResetBtn;
    /// The photo.
    Ref<Object> background;
    Ref<Animator> ScreenshotBlende;

    void ActivateCam();
    void TakePhoto();
    void RotateImage();
    void SetDeleteAreaVisible(bool visible);
    void ShowPhotoButtons(bool shown);
    void PoseFrame(const std::string& trigger) { Rahmen->Owner().Get<Animator>().SetTrigger(trigger); }
    void ResetScene() { ScreenshotBlende->SetTrigger("Fade"); }
    void TrackBack();

private:
    void StartScreen() override;
    /// Until the camera is asked for, the frame shows the photo that was taken last.
    void ShowKeptPhoto(engine::Result<engine::Picture> photo);

    RoutineHandle hintFade;
};

}  // namespace kiro::photo
