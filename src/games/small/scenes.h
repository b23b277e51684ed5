#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::small {

/// The wakeboard, the asteroids and spot-the-difference.
void AddScenes(engine::SceneCatalogue& scenes);

}  // namespace kiro::small
