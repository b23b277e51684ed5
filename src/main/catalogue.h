#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro {

/// Every scene of the app. Build index 0 is the splash.
engine::SceneCatalogue AllScenes();

}  // namespace kiro
