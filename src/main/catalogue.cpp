/*
 * Gathers the scenes of the app's parts into one catalogue by handing the same object to each
 * part's function in turn. App gives the result to the engine, and the command line builds one to
 * check a scene's name.
 */
#include "main/catalogue.h"

#include "app/frame/scenes/splash_scene.h"
#include "app/navigation/scenes/hubs.h"
#include "app/parents/scenes/scenes.h"
#include "episodes/scenes/billboards.h"
#include "episodes/scenes/scenes.h"
#include "games/pipe/scenes/scenes.h"
#include "games/race/scenes/scenes.h"
#include "games/robot/scenes/scenes.h"
#include "games/small/scenes.h"
#include "holodeck/scenes/scenes.h"
#include "media/library/scenes/scenes.h"
#include "photo/scenes/scenes.h"
#include "prototypes/scenes/scenes.h"
#include "timemachine/scenes/scenes.h"
#include "world/scenes/scenes.h"

namespace kiro {

engine::SceneCatalogue AllScenes() {
    engine::SceneCatalogue scenes;
    // App::Open takes the scene at index 0 for the splash, so that index must stay with this one.
    AddSplashScene(scenes);
    world::AddScenes(scenes, episodes::HangBillboards);
    media::AddScenes(scenes);
    photo::AddScenes(scenes);
    episodes::AddScenes(scenes);
    AddHubScenes(scenes);
    parents::AddScenes(scenes);
    pipe::AddScenes(scenes);
    race::AddScenes(scenes);
    small::AddScenes(scenes);
    robot::AddScenes(scenes);
    prototypes::AddScenes(scenes);
    holodeck::AddScenes(scenes);
    timemachine::AddScenes(scenes);
    return scenes;
}

}  // namespace kiro
