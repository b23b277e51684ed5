#pragma once

#include <vector>

#include "app/frame/preloader.h"
#include "app/services/download_manager.h"
#include "engine/animation/animator.h"

namespace kiro::holodeck {

/// Fetches the index, makes a tile for each theme, and opens the curtain when they all have their pictures.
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
    void IncreaseLoadedImages();
    /// Ends a download that failed, with the connection pop-up.
    void ExceptionCallback(const std::string& error, Ref<DownloadManager> download);

private:
    void OnStart() override { DownloadXML(); }
    void DownloadXML();
    void DownloadCallback(const std::string& text, Ref<DownloadManager> download);
    void FadeBlende();

    int ImagesToLoad = -1;
    int ImagesLoaded = 0;
    std::size_t spawnPosIndex = 0;
};

/// Marks the Holodeck's scene.
class HolodeckData : public Component {};

}  // namespace kiro::holodeck
