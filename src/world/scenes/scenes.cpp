/*
 * Registers the builders of the home world and of space in the catalogue.
 */
#include "world/scenes/scenes.h"

#include "app/navigation/scene_names.h"
#include "world/scenes/space_scene.h"
#include "world/scenes/start_scene.h"

namespace kiro::world {

void AddScenes(engine::SceneCatalogue& scenes, engine::Template fillMarkedPlaces) {
    // Captured by value, since the builder runs after this call has returned.
    scenes.Add({scene_name::WORLD, [fillMarkedPlaces](engine::Object& scene) {
                    BuildStartScene(scene);
                    fillMarkedPlaces(scene);
                }});
    scenes.Add({"WeltallScene", BuildSpaceScene});
}

}  // namespace kiro::world
