/*
 * Declares the function that enters the splash scene in a catalogue.
 */
#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro {

void AddSplashScene(engine::SceneCatalogue& scenes);

}  // namespace kiro
