#include "main/catalogue.h"

#include "app/frame/scenes/splash_scene.h"
#include "world/scenes/catalogue.h"

namespace kiro {

engine::SceneCatalogue AllScenes() {
    engine::SceneCatalogue scenes;
    AddSplashScene(scenes);
    world::AddScenes(scenes);
    return scenes;
}

}  // namespace kiro
