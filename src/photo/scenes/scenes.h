#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::photo {

/// The photo booth.
void AddScenes(engine::SceneCatalogue& scenes);

}  // namespace kiro::photo
