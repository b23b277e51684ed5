/*
 * Adds the film library's scene to the catalogue it is handed.
 */
#include "media/library/scenes/catalogue.h"

#include "media/films/scenes/mediathek_scene.h"

namespace kiro::media {

void AddScenes(engine::SceneCatalogue& scenes) {
    AddFilmLibraryScene(scenes);
}

}  // namespace kiro::media
