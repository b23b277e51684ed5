/*
 * Registers the foyer and the panorama player in the catalogue, each under its screen's scene name
 * with its builder.
 */
#include "media/cinema360/scenes/cinema_360.h"

#include "media/cinema360/video_360_menu.h"
#include "media/cinema360/video_360_select_screen.h"

namespace kiro::media {

void AddCinemaScenes(SceneCatalogue& scenes) {
    scenes.Add({Video360SelectScreen::SCENE, BuildCinemaFoyer});
    scenes.Add({Video360Menu::SCENE, BuildPanoramaPlayer});
}

}  // namespace kiro::media
