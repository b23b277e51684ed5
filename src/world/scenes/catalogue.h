/*
 * Declares the call that fills a catalogue with the world's scenes.
 */
#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::world {

void AddScenes(engine::SceneCatalogue& scenes);

}  // namespace kiro::world
