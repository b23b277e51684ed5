/*
 * Fetches the index, deals its themes out to tiles and opens the curtain. Each tile reports its
 * first picture through IncreaseLoadedImages, and the last report or the longest wait starts the
 * opening. Themes beyond the number of places queue up; NextTheme trades a tile's theme for the
 * front one, whose picture FetchUpcoming loads ahead.
 */
#include "holodeck/holodeck_manager.h"

#include <ranges>

#include "app/frame/menu_sound_manager.h"
#include "holodeck/holo_theme.h"
#include "holodeck/holodeck_xml_parser.h"
#include "holodeck/moving_themes.h"

namespace kiro::holodeck {
namespace {

constexpr float OPENING_SECONDS = 3.5f;
/// Seconds after which the wall shows without the pictures that have not come.
constexpr float LONGEST_WAIT = 10;

}  // namespace

void HolodeckManager::DownloadXML() {
    DownloadManager::Create().DownloadFileFromURL(HolodeckUrl,
                                                  Bind(*this, &HolodeckManager::DownloadCallback),
                                                  Bind(*this, &HolodeckManager::IndexFailed));
}

void HolodeckManager::DownloadCallback(const std::string& text, Ref<DownloadManager> download) {
    std::vector<HolodeckThemaData> alleThemen;
    const auto parsed = HolodeckXMLParser::Parse(text, alleThemen);
    if (!parsed) return IndexFailed(parsed.Error(), download);
    download->Owner().Destroy();

    // With 30 themes and 12 places, 12 tiles are made and 18 themes wait.
    const std::size_t tiles = std::min(alleThemen.size(), spawnPos.size());
    ImagesToLoad = static_cast<int>(tiles);
    for (HolodeckThemaData& theme : alleThemen | std::views::take(tiles)) {
        Object& tile = Stage::Get().Instantiate(HoloThemaTemplate, HoloThemenHolder.Get());
        // Comes before PicturePixels, which measures the tile's distance from the camera.
        tile.SetPosition(NextSpawnPosition());
        // The camera rests where its flight ends until the wall is ready.
        if (tilePicturePixels == 0)
            tilePicturePixels =
                tile.Get<HoloTheme>().PicturePixels(HoloThemenHolder->Get<MovingThemes>().resetPosZ);
        tile.Get<HoloTheme>().Init(std::move(theme), *this);
    }
    // The loop has moved from the first `tiles` themes only, so the rest are still whole.
    waiting.assign(std::make_move_iterator(alleThemen.begin() + static_cast<std::ptrdiff_t>(tiles)),
                   std::make_move_iterator(alleThemen.end()));
    FetchUpcoming();
    // Without tiles no picture would ever be reported.
    if (ImagesToLoad == 0) return FadeBlende();
    CallLater(LONGEST_WAIT, [this] { FadeBlende(); });
}

void HolodeckManager::Fail(const std::string& error, Ref<DownloadManager> download, Action tryAgain) {
    Log("Download fehlgeschlagen: {}", error);
    if (preloader) preloader->ShowNoInternet(error, std::move(tryAgain));
    download->Owner().Destroy();
}

// Needs at least one place. With 12 places, the 13th call returns the first again.
Vec3 HolodeckManager::NextSpawnPosition() {
    return spawnPos[spawnPosIndex++ % spawnPos.size()];
}

void HolodeckManager::NextTheme(HoloTheme& tile) {
    // A theme that opens keeps its tile, which its document is on the way to.
    if (waiting.empty() || tile.IsOpening()) return;
    // The old theme is queued before Show overwrites it.
    waiting.push_back(tile.Data());
    // Otherwise a late picture of the theme that now gets the tile could be kept as that of the
    // next one.
    upcomingLoad.Stop();
    // If the picture is not in yet, `upcoming` is empty and the tile fetches it itself.
    tile.Show(std::move(waiting.front()), std::exchange(upcoming, {}));
    waiting.pop_front();
    FetchUpcoming();
}

void HolodeckManager::FetchUpcoming() {
    if (waiting.empty()) return;
    upcomingLoad = StartRoutine(LoadPicture(HoloTheme::PictureOf(waiting.front(), tilePicturePixels),
                                            [this](const Sprite& picture) { upcoming = picture; }));
}

void HolodeckManager::IncreaseLoadedImages() {
    if (++ImagesLoaded != ImagesToLoad) return;
    // Drops the pending call of the longest wait, which would open the curtain a second time.
    CancelCalls();
    FadeBlende();
    MenuSoundManager::PlayWhoosh();
}

void HolodeckManager::FadeBlende() {
    if (!preloader) return;
    preloader->FadeOutBlende(OPENING_SECONDS);
    camAnim->SetEnabled(true);
}

}  // namespace kiro::holodeck
