#include "world/scenes/scenes.h"

#include "world/scenes/space_scene.h"
#include "world/scenes/start_scene.h"

namespace kiro::world {

void AddScenes(engine::SceneCatalogue& scenes, engine::Template fillMarkedPlaces) {
    scenes.Add({"StartScene", [fillMarkedPlaces](engine::Object& scene) {
                    BuildStartScene(scene);
                    fillMarkedPlaces(scene);
                }});
    scenes.Add({"WeltallScene", BuildSpaceScene});
}

}  // namespace kiro::world
