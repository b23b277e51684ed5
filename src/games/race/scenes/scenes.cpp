/*
 * Enters the race's four scenes in the catalogue, each with the function that builds it.
 */
#include "games/race/scenes/scenes.h"

#include "app/navigation/scene_names.h"
#include "games/race/round/progress_manager.h"

namespace kiro::race {

void AddScenes(SceneCatalogue& scenes) {
    scenes.Add({.name = scene_name::PICTURE_RACE, .build = BuildStartScreen});
    scenes.Add({.name = "123GameColorSelectScene", .build = BuildAnimalSelect});
    // The preparation sets the top player's animal only; the bottom player's stays as it was.
    scenes.Add({.name = "123GameScene", .build = BuildRace, .prepareStart = [] {
                    ProgressManager::SetColorTop(ELEFANT);
                }});
    scenes.Add({.name = "123GameInfoScene", .build = BuildInfo});
}

}  // namespace kiro::race
