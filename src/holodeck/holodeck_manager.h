#pragma once

#include <deque>
#include <vector>

#include "app/frame/preloader.h"
#include "app/services/download_manager.h"
#include "engine/animation/animator.h"
#include "holodeck/theme_data.h"

namespace kiro::holodeck {

class HoloTheme;

/// Fetches the index, makes the tiles, and opens the curtain when they all have their pictures. The wall
/// holds one tile for each of its places at most; with more themes than that, they take turns on the tiles,
/// so that no more pictures are held than can be seen.
class HolodeckManager : public Component {
public:
    std::string HolodeckUrl;
    Ref<Preloader> preloader;
    Template HoloThemaTemplate;
    Ref<Object> HoloThemenHolder;
    /// Disabled until the wall is ready.
    Ref<Animator> camAnim;
    std::vector<Vec3> spawnPos;

    /// The places where tiles appear, one after the other and round again.
    Vec3 NextSpawnPosition();
    /// Gives a tile that starts over at the far end the theme that has waited longest, if any waits.
    void NextTheme(HoloTheme& tile);
    void IncreaseLoadedImages();
    /// The most pixels that a tile's picture takes, once the first tile has been made.
    int TilePicturePixels() const { return tilePicturePixels; }
    /// Ends a download that failed, with the connection pop-up; a theme is tapped again.
    void ExceptionCallback(const std::string& error, Ref<DownloadManager> download) {
        Fail(error, download, {});
    }

private:
    void OnStart() override { DownloadXML(); }
    void DownloadXML();
    void DownloadCallback(const std::string& text, Ref<DownloadManager> download);
    /// The index is fetched again.
    void IndexFailed(const std::string& error, Ref<DownloadManager> download) {
        Fail(error, download, Bind(*this, &HolodeckManager::DownloadXML));
    }
    void Fail(const std::string& error, Ref<DownloadManager> download, Action tryAgain);
    void FadeBlende();
    void FetchUpcoming();

    int ImagesToLoad = -1;
    int ImagesLoaded = 0;
    std::size_t spawnPosIndex = 0;
    int tilePicturePixels = 0;
    /// The themes that have no tile now, in the order of their turns.
    std::deque<HolodeckThemaData> waiting;
    /// The picture of the theme whose turn is next, once it is in, so that its tile does not come blank.
    Sprite upcoming;
    RoutineHandle upcomingLoad;
};

/// Marks the Holodeck's scene.
class HolodeckData : public Component {};

}  // namespace kiro::holodeck
