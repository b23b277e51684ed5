/*
 * Declares the one call that enters the episodes' scenes in a catalogue.
 */
#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::episodes {

void AddScenes(engine::SceneCatalogue& scenes);

}  // namespace kiro::episodes
