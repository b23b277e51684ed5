#include "games/small/scenes.h"

#include "games/small/asteroids/scenes/asteroids_scene.h"
#include "games/small/differences/scenes/differences_scenes.h"
#include "games/small/wakeboard/scenes/wakeboard_scenes.h"

namespace kiro::small {

void AddScenes(engine::SceneCatalogue& scenes) {
    scenes.Add({"WakeboardSelectScene", BuildWakeboardSelect});
    scenes.Add({"WakeboardMonthlyGameScene", BuildWakeboardRun});
    scenes.Add({"SensoGameScene", BuildAsteroids});
    scenes.Add({"SpotTheDifferenceSelect", BuildThemeSelect});
    scenes.Add({"SpotTheDifferenceSpiel", BuildDifferencesRound});
}

}  // namespace kiro::small
