/*
 * Declares the builders of the race's four scenes and the function that registers them.
 */
#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::race {

void AddScenes(engine::SceneCatalogue& scenes);

void BuildStartScreen(engine::Object& scene);
void BuildAnimalSelect(engine::Object& scene);
void BuildRace(engine::Object& scene);
void BuildInfo(engine::Object& scene);

}  // namespace kiro::race
