/*
 * Builds a module's box of tiles and runs the zoom that they share. The box makes its tiles from a
 * template; each tile loads its picture, starts the search for its stream and then decides on each
 * tap whether to play, zoom or close. The zoom remembers the tile that opened it, and its close
 * button presses that tile again, so that the tile's own flag and the zoom change together.
 */
#include "holodeck/image_box.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/tween.h"
#include "holodeck/article_controller.h"

namespace kiro::holodeck {

void HolodeckImageBoxUI::Init(const HolodeckModulData& module) {
    HolodeckUI::Init(module);
    const auto newTile = [this]() -> HolodeckImageBoxItemUI& {
        return Stage::Get().Instantiate(ImageBoxItemTemplate, content.Get()).Get<HolodeckImageBoxItemUI>();
    };
    for (const auto& video : module.videos) newTile().Init(video.bildLink, video.titel, "", video.streamLink);
    if (!module.videos.empty()) return;
    for (const auto& picture : module.bilder)
        newTile().Init(picture.bildLink, picture.title, picture.altText, "");
}

void HolodeckImageBoxItemUI::Init(const std::string& pictureUrl, const std::string& titel,
                                  const std::string& altText, const std::string& streamLink) {
    ShowPicture(pictureUrl);
    // A video without a title gets an empty label, as it has no alternative text, and `PlayStream`
    // then skips the tracking.
    textLabel->text = titel.empty() ? altText : titel;
    if (!streamLink.empty()) DownloadFileFromURL(streamLink);
    PlayImage->SetActive(!streamLink.empty());
}

int HolodeckImageBoxItemUI::PicturePixels() const {
    // The zoom shows the very sprite that the tile loaded, so that must suit the larger of the two
    // boxes.
    return std::max(HolodeckUI::PicturePixels(),
                    ShownPixels(HolodeckScaledImageController::Get().image->Owner()));
}

void HolodeckImageBoxItemUI::ButtonPressed() {
    // First, since a stream that was found during the zoom must not keep it from closing.
    if (std::exchange(imageScaled, false)) return HolodeckScaledImageController::Get().HideImage();
    if (!stream.empty()) return PlayStream(textLabel->text);

    imageScaled = true;
    WebtrekkManager::Get().TrackHolodeckThemaZoomImage(HolodeckArticleController::Get().GetThemeTitel());
    HolodeckScaledImageController::Get().ShowImage(*this, thumbnail->sprite);
}

void HolodeckScaledImageController::ShowImage(HolodeckImageBoxItemUI& item, const Sprite& picture) {
    lastItem = item;
    image->sprite = picture;
    FadeColor(1);
}

void HolodeckScaledImageController::FadeColor(float alpha) {
    MenuSoundManager::PlayButtonPressed();
    TouchBlockerCG->SetTouchable(alpha > 0);
    // A running fade is stopped and the new one starts at the current alpha: closed at 0.4, it
    // goes from 0.4 to 0 without a jump.
    StopRoutines();
    StartRoutine(CanvasGroupAnimations::Fade(TouchBlockerCG, TouchBlockerCG->alpha, alpha, 0.25f));
}

}  // namespace kiro::holodeck
