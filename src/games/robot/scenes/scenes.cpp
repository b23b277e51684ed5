/*
 * Registers the robot game's scenes in the catalogue under their names, each with the function
 * that builds it, and makes the curtain its screens share.
 */
#include "games/robot/scenes/scenes.h"

#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "games/robot/level.h"
#include "games/robot/level_select.h"

namespace kiro::robot {

void AddScenes(SceneCatalogue& scenes) {
    scenes.Add({"DizoZodoSplashScreen", BuildSplash});
    scenes.Add({scene_name::ROBOT, BuildLevelSelect, DizoZodoSettings::LevelSelectIndex});
    for (int number = 1; number <= LEVELS; ++number) {
        // Captures the number by value, as the loop variable is gone when the scene is built.
        scenes.Add({LevelSceneName(number), [number](Object& scene) { BuildLevel(scene, number); },
                    DizoZodoSettings::LevelIndex(number)});
    }
}

CanvasGroup& AddBlende(Object& canvas) {
    Object& curtain = AddFill(canvas, "Blende");
    curtain.Add<Panel>(CURTAIN_COLOR);
    curtain.Add<Blocker>();
    return curtain.Add<CanvasGroup>();
}

}  // namespace kiro::robot
