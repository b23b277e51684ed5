/*
 * Enters the pipe game's three scenes in the catalogue, and gives the level and info scenes a
 * preparation that stands in for the level select.
 */
#include "games/pipe/scenes/scenes.h"

#include "app/navigation/scene_names.h"
#include "games/pipe/board/pipe_level_manager.h"
#include "games/pipe/data/level_store.h"

namespace kiro::pipe {
namespace {

/// What the level select leaves for the other two scenes.
void PrepareLastLevel() {
    // The levels are parsed first, because the last one is then fetched from them by its number.
    LevelStore::ParseOnce(LevelStore::LevelFile());
    LevelStore::RecallLastLevel();
    PipeLevelManager::SetLevelData(LevelStore::GetLevelForNumber(LevelStore::LastLevel()));
}

}  // namespace

void AddScenes(engine::SceneCatalogue& scenes) {
    scenes.Add({.name = scene_name::PIPE_GAME, .build = BuildLevelSelect});
    scenes.Add({.name = "PipeGameScene", .build = BuildLevel, .prepareStart = PrepareLastLevel});
    scenes.Add({.name = "PipeGameInfoScene", .build = BuildInfo, .prepareStart = PrepareLastLevel});
}

}  // namespace kiro::pipe
