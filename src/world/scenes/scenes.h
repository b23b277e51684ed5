#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::world {

/// `fillMarkedPlaces` is given the home world each time it has been built.
void AddScenes(engine::SceneCatalogue& scenes, engine::Template fillMarkedPlaces);

}  // namespace kiro::world
