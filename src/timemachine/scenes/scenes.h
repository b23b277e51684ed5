/*
 * Declares how the time machine's scene enters the engine's catalogue of scenes.
 */
#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::timemachine {

void AddScenes(engine::SceneCatalogue& scenes);

}  // namespace kiro::timemachine
