/*
 * Pairs the two scene names with their builder functions in the catalogue passed in.
 */
#include "world/scenes/catalogue.h"

#include "world/scenes/space_scene.h"
#include "world/scenes/start_scene.h"

namespace kiro::world {

void AddScenes(engine::SceneCatalogue& scenes) {
    scenes.Add({"StartScene", BuildStartScene});
    scenes.Add({"WeltallScene", BuildSpaceScene});
}

}  // namespace kiro::world
