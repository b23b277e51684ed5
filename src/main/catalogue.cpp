#include "main/catalogue.h"

#include "app/frame/scenes/splash_scene.h"
#include "world/scenes/catalogue.h"
#include "app/navigation/scenes/hubs.h"

namespace kiro {

engine::SceneCatalogue AllScenes() {
    engine::SceneCatalogue scenes;
    AddSplashScene(scenes);
    world::AddScenes(scenes);
    AddHubScenes(scenes);
    return scenes;
}

}  // namespace kiro
