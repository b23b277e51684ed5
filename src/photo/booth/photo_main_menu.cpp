/*
 * Leads the booth from the photo that was kept last, through the live camera, to a frozen photo
 * with its buttons. The start screen loads the kept photo in the background, `ActivateCam` starts
 * the camera and lets the frame be tapped, and that tap runs `TakePhoto`, which freezes the
 * picture and brings in the stickers. `CamControls` being active marks the stage before the camera
 * is asked for.
 */
#include "photo/booth/photo_main_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/tween.h"
#include "engine/core/background.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "photo/booth/photo_game_screenshot.h"

namespace kiro::photo {

using namespace engine;

void PhotoGameCam::ShowLive() {
    // Both the camera's rotation and `RotateImage` may have turned the view, so it is set upright
    // first.
    background->Owner().SetAngle(0);
    if (!CamAvailable()) {
        background->sprite = {};
    } else if (!IsLive()) {
        GoLive();
    }
}

IVec2 PhotoGameCam::RequestedSize() const {
    return Screen::Get().Size();
}

void PhotoGameCam::ShowPicture(Sprite picture) {
    // `OnFrame` replaces the sprite whenever the camera has a frame, so the camera is stopped
    // before the picture goes in.
    TakePhoto();
    background->Owner().SetAngle(0);
    background->sprite = std::move(picture);
}

void PhotoMainMenu::StartScreen() {
    DefaultMenu::StartScreen();
    CamControls->SetActive(true);
    ShowPhotoButtons(false);
    Rahmen->interactable = false;
    WebtrekkManager::Get().TrackFotospielStartseite();

    // A file that cannot be read, as before the first photo, becomes a Failure, and the frame
    // stays as it is.
    const auto load = [file = PhotoGameScreenshot::LastPhotoFile()]() -> Result<Picture> {
        const auto bytes = ReadFile(file);
        return bytes ? DecodePicture(*bytes) : Failure{bytes.Error()};
    };
    Background::Get().Run(load, Bind(*this, &PhotoMainMenu::ShowKeptPhoto));
}

void PhotoMainMenu::ShowKeptPhoto(Result<Picture> photo) {
    // Loading may end after `ActivateCam` has hidden the controls; showing the old photo then
    // would stop the live camera.
    if (!photo || !CamControls->Active()) return;
    deviceCam->ShowPicture(Texture::FromPicture(std::move(*photo)));
}

void PhotoMainMenu::ActivateCam() {
    // The main controls, with the way back, stay: a child who does not want a photo can leave.
    Rahmen->interactable = true;
    CamControls->SetActive(false);
    // After the bin the camera is live already.
    deviceCam->ShowLive();
    PlayButtonSound();
    PoseFrame("Gerade");
    ScreenshotBlende->SetTrigger("Fade");
    hintFade = StartRoutine(CanvasGroupAnimations::Fade(TippeAufDenRahmen, 0, 1, 0.3f, 0.85f));
    WebtrekkManager::Get().TrackFotospielFotoAufnehmen();
}

void PhotoMainMenu::TakePhoto() {
    // This freezes the picture because `ActivateCam` has started the camera. The frame stops
    // taking taps below, as a second toggle would go live again.
    deviceCam->TogglePhoto();
    MainControls->SetShown(true);
    CamControls->SetActive(false);
    Rahmen->interactable = false;
    PlayButtonSound();
    PoseFrame("Klein");
    toolbar->SetTrigger("MoveIn");
    ShowPhotoButtons(true);
    // After a quick tap the hint is still to come, and would stay.
    hintFade.Stop();
    // Starts from the present alpha, so a hint stopped at 0.4 fades from 0.4 without a jump.
    StartRoutine(CanvasGroupAnimations::Fade(TippeAufDenRahmen, TippeAufDenRahmen->alpha, 0, 0.1f));
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Fotoautomat", "Foto aufnehmen ", "",
                                                                  "Fotoapparat Auslöser");
}

void PhotoMainMenu::RotateImage() {
    background->SetAngle(background->Angle() + 180);
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Fotoautomat", "Foto schmücken ", "",
                                                                  "Bild drehen");
}

void PhotoMainMenu::SetDeleteAreaVisible(bool visible) {
    StartRoutine(CanvasGroupAnimations::Fade(DeleteArea, visible ? 0 : 1, visible ? 1 : 0, 0.25f));
}

void PhotoMainMenu::ShowPhotoButtons(bool shown) {
    for (const Ref<Object>& button : {ScreenshotBtn, RotateBtn, ResetBtn}) button->SetActive(shown);
}

void PhotoMainMenu::TrackBack() {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Fotoautomat", "Startseite", "", "Zurück");
}

}  // namespace kiro::photo
