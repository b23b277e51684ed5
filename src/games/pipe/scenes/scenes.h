/*
 * Declares the pipe game's scene builders and the function that enters them in the catalogue.
 */
#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::pipe {

void AddScenes(engine::SceneCatalogue& scenes);

void BuildLevelSelect(engine::Object& scene);
void BuildLevel(engine::Object& scene);
void BuildInfo(engine::Object& scene);

}  // namespace kiro::pipe
