/*
 * Declares the registration of the 360 cinema's scenes and the functions that build them.
 */
#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::media {

void AddCinemaScenes(engine::SceneCatalogue& scenes);

void BuildCinemaFoyer(engine::Object& scene);
void BuildPanoramaPlayer(engine::Object& scene);

}  // namespace kiro::media
