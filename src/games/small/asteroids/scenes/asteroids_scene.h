/*
 * Fills `scene` with the asteroids game, its buttons and its info panel.
 */
#pragma once

#include "engine/scene/object.h"

namespace kiro::small {

void BuildAsteroids(engine::Object& scene);

}  // namespace kiro::small
