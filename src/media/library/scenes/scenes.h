#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::media {

/// The two libraries and the 360 cinema.
void AddScenes(engine::SceneCatalogue& scenes);

}  // namespace kiro::media
