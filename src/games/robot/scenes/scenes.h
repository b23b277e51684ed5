#pragma once

#include "engine/scene/scene_catalogue.h"
#include "engine/ui/canvas.h"

namespace kiro::robot {

void AddScenes(engine::SceneCatalogue& scenes);

void BuildSplash(engine::Object& scene);
void BuildLevelSelect(engine::Object& scene);
/// Levels count from 1.
void BuildLevel(engine::Object& scene, int number);

/// A screen's own curtain, over all that is on the canvas so far.
engine::CanvasGroup& AddBlende(engine::Object& canvas);

}  // namespace kiro::robot
