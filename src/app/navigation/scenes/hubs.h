#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro {

/// The watch-and-listen hub and the games hub.
void AddHubScenes(engine::SceneCatalogue& scenes);

}  // namespace kiro
