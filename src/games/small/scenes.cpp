/*
 * Enters the small games' scenes in the catalogue, each as a name paired with the function that
 * builds it.
 */
#include "games/small/scenes.h"

#include "app/navigation/scene_names.h"
#include "games/small/asteroids/scenes/asteroids_scene.h"
#include "games/small/differences/scenes/differences_scenes.h"
#include "games/small/wakeboard/scenes/wakeboard_scenes.h"

namespace kiro::small {

void AddScenes(engine::SceneCatalogue& scenes) {
    scenes.Add({scene_name::WAKEBOARD, BuildWakeboardSelect});
    scenes.Add({"WakeboardMonthlyGameScene", BuildWakeboardRun});
    scenes.Add({scene_name::ASTEROIDS, BuildAsteroids});
    scenes.Add({scene_name::DIFFERENCES, BuildThemeSelect});
    // The theme select loads the round by this same text, so the two must change together.
    scenes.Add({"SpotTheDifferenceSpiel", BuildDifferencesRound});
}

}  // namespace kiro::small
