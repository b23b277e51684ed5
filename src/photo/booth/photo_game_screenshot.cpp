#include "photo/booth/photo_game_screenshot.h"

#include "analytics/webtrekk_manager.h"
#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/storage/files.h"
#include "photo/booth/native_gallery.h"
#include "photo/booth/photo_main_menu.h"

namespace kiro::photo {

using namespace engine;

namespace {

/// Writes the capture to its file and into the gallery; either may fail without the other.
void Keep(Picture capture) {
    const auto encodeAndWrite = [capture = std::move(capture), file = PhotoGameScreenshot::LastPhotoFile()] {
        auto png = EncodePng(capture);
        if (!png) return png;
        if (const auto written = WriteFile(file, *png); !written)
            LogWarning("The photo was not written: {}", written.Error());
        return png;
    };
    const std::string title = fmt::format("KiroAppFotoautomat_{}", WebtrekkManager::GetTimestampUnix());
    Background::Get().Run(encodeAndWrite, [title](const Result<std::string>& png) {
        const auto entry = png ? NativeGallery::SaveImageToGallery(
                                     *png, title, "Dein geschmuecktes Foto aus dem Kiro Fotoautomat")
                               : png;
        if (!entry) LogWarning("The photo is not in the gallery: {}", entry.Error());
    });
}

}  // namespace

Path PhotoGameScreenshot::LastPhotoFile() {
    return DataFolder::Get().Resolve("/fotoapparat/temp.png");
}

void PhotoGameScreenshot::TakeScreenshot() {
    MenuSoundManager::PlayButtonPressed();
    background->SetEnabled(false);
    // Its mark on the selected sticker must not be in the picture.
    PhotoEditingToolbar::Get().DisableTools();
    PhotoMainMenu::Get().ShowPhotoButtons(false);
    StartRoutine(Grab());
}

void PhotoGameScreenshot::ResetWithoutImage() {
    // The discarded photo goes at once, and the child sees the camera again.
    PhotoMainMenu::Get().deviceCam->ShowLive();
    StartRoutine(ResetDelayed(0));
    PhotoMainMenu::Get().ShowPhotoButtons(false);
}

Rect PhotoGameScreenshot::FramePixels() const {
    const IVec2 screen = Screen::Get().Size();
    const float pixelsPerUnit = static_cast<float>(screen.y) / Screen::REFERENCE_CANVAS.y;
    const IVec2 size{pixelsPerUnit * Rahmen->size * Rahmen->localScale.x};
    const Vec2 corner =
        Vec2{screen / 2 - size / 2} + Vec2{0, std::floor(pixelsPerUnit * Rahmen->localPosition.y)};
    return {corner, corner + Vec2{size}};
}

float PhotoGameScreenshot::CaptureScale(Rect frame) {
    // The photo covers the frame: its texels along the side that it fills exactly.
    const Sprite& photo = PhotoMainMenu::Get().deviceCam->background->sprite;
    if (!photo || frame.Empty()) return HELD_UP;
    const Vec2 texels{photo.texture->Size()};
    return std::max(HELD_UP, std::min(texels.x / frame.Size().x, texels.y / frame.Size().y));
}

Routine PhotoGameScreenshot::Grab() {
    constexpr float ADMIRE_SECONDS = 1.5f;
    co_await EndOfFrame{};
    const Rect frame = FramePixels();
    Picture capture = Screen::Get().Capture(frame, CaptureScale(frame));

    auto& flight = screenshot->Owner().Get<Animator>();
    if (screenshot->Enabled()) flight.SetTrigger("Reset");
    screenshot->SetEnabled(true);
    screenshot->Owner().size = Rahmen->size * Rahmen->localScale.x;
    screenshot->sprite = Texture::FromPicture(capture);
    // Once the stickers are cleared, the frame shows the picture as it was saved.
    PhotoMainMenu::Get().deviceCam->ShowPicture(screenshot->sprite);
    Keep(std::move(capture));
    flight.SetTrigger("MoveOut");
    background->SetEnabled(true);
    StartRoutine(ResetDelayed(ADMIRE_SECONDS));
}

Routine PhotoGameScreenshot::ResetDelayed(float delay) {
    PhotoEditingToolbar::Get().DisableTools();
    co_await Seconds{delay};
    toolbar->ClearPlacedItems();
    // A sticker that was added while the capture flew off has shown the tools again.
    PhotoEditingToolbar::Get().DisableTools();
    PhotoMainMenu& menu = PhotoMainMenu::Get();
    menu.toolbar->SetTrigger("MoveOut");
    menu.PoseFrame("Schief");
    menu.ResetScene();
    co_await Seconds{0.5f};
    TakePhoto->SetActive(true);
}

Routine PhotoGameScreenshot::SaveToGallery(std::string path) {
    co_await Seconds{0.5f};
    if (const auto told = NativeGallery::TrySaveImageToGallery(path); !told)
        LogWarning("The photo is not in the gallery: {}", told.Error());
    TrackDecorating("Bild speichern");
    WebtrekkManager::Get().CompletePianoAnalyticsPixel("Fotoautomat", "Startseite");
}

}  // namespace kiro::photo
