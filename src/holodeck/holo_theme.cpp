#include "holodeck/holo_theme.h"

#include "analytics/webtrekk_manager.h"
#include "engine/graphics/camera.h"
#include "holodeck/article_controller.h"
#include "holodeck/cached_picture.h"
#include "holodeck/holodeck_xml_parser.h"

namespace kiro::holodeck {

void HoloTheme::Init(HolodeckThemaData theme, HolodeckManager& holodeckManager) {
    manager = holodeckManager;
    counted = false;
    Show(std::move(theme));
}

void HoloTheme::Show(HolodeckThemaData theme, Sprite picture) {
    // One that is still on its way counts as in, or the curtain would wait for it.
    if (pictureLoad.Running()) {
        pictureLoad.Stop();
        CountPicture();
    }
    data = std::move(theme);
    titleLabel->text = data.titel;
    thumbnail->sprite = picture;
    if (picture) return;
    pictureLoad = ShowCachedPicture(*thumbnail, PictureOf(data, manager->TilePicturePixels()),
                                    [this] { CountPicture(); });
}

PictureSource HoloTheme::PictureOf(const HolodeckThemaData& theme, int pixels) {
    return CachedPicture(theme.bildLink, theme.titel + ".jpg", pixels);
}

int HoloTheme::PicturePixels(float nearest) const {
    // The tile faces the eye, so its size goes with the distance alone.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return 0;
    const float eye = camera->Owner().Position().z;
    const float distance = Owner().Position().z - eye;
    // A tile starts over only once it has drifted past the nearest depth, up to a frame's drift nearer, and
    // its steps may show it a pixel larger.
    constexpr float SPARE = 1.01f;
    return static_cast<int>(std::ceil(static_cast<float>(ShownPixels(thumbnail->Owner())) * distance /
                                      std::max(nearest - eye, 0.1f) * SPARE)) +
           1;
}

void HoloTheme::CountPicture() {
    if (!std::exchange(counted, true)) manager->IncreaseLoadedImages();
}

void HoloTheme::Tap() {
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Themen", "Startseite", "",
                                                                  "Thema " + data.titel);
    auto& article = HolodeckArticleController::Get();
    if (article.isBusy) return;

    article.isBusy = true;
    Owner().SetOrder(OPENING_ORDER);
    DownloadManager::Create().DownloadFileFromURL(data.dataLink,
                                                  Bind(*this, &HoloTheme::DownloadCallbackThema),
                                                  Bind(*this, &HoloTheme::ExceptionCallback));
}

void HoloTheme::DownloadCallbackThema(const std::string& text, Ref<DownloadManager> download) {
    const auto parsed = HolodeckXMLParser::Parse(text, data);
    if (!parsed) return ExceptionCallback(parsed.Error(), download);
    HolodeckArticleController::Get().ShowArticleView(data, *this);
    download->Owner().Destroy();
}

void HoloTheme::ExceptionCallback(const std::string& error, Ref<DownloadManager> download) {
    HolodeckArticleController::Get().isBusy = false;
    Owner().SetOrder(DRIFTING_ORDER);
    manager->ExceptionCallback(error, download);
}

}  // namespace kiro::holodeck
