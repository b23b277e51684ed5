#include "games/race/scenes/scenes.h"

#include "games/race/round/progress_manager.h"

namespace kiro::race {

void AddScenes(SceneCatalogue& scenes) {
    scenes.Add({.name = "123GameSelectScene", .build = BuildStartScreen});
    scenes.Add({.name = "123GameColorSelectScene", .build = BuildAnimalSelect});
    scenes.Add({.name = "123GameScene", .build = BuildRace, .prepareStart = [] {
                    ProgressManager::SetColorTop(ELEFANT);
                }});
    scenes.Add({.name = "123GameInfoScene", .build = BuildInfo});
}

}  // namespace kiro::race
