#include "main/catalogue.h"

#include "app/frame/scenes/splash_scene.h"

namespace kiro {

engine::SceneCatalogue AllScenes() {
    engine::SceneCatalogue scenes;
    AddSplashScene(scenes);
    return scenes;
}

}  // namespace kiro
