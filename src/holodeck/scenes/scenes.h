/*
 * Lets the program add the Holodeck's scene to its catalogue.
 */
#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::holodeck {

void AddScenes(engine::SceneCatalogue& scenes);

}  // namespace kiro::holodeck
