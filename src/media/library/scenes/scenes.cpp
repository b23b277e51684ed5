/*
 * Fills the given catalogue by handing it to the film library, the audio library and the cinema in
 * turn.
 */
#include "media/library/scenes/scenes.h"

#include "media/audio/scenes/audio_parts.h"
#include "media/cinema360/scenes/cinema_360.h"
#include "media/films/scenes/mediathek_scene.h"

namespace kiro::media {

void AddScenes(engine::SceneCatalogue& scenes) {
    AddFilmLibraryScene(scenes);
    AddAudioLibraryScene(scenes);
    AddCinemaScenes(scenes);
}

}  // namespace kiro::media
