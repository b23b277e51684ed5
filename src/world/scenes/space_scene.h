#pragma once

#include "engine/scene/object.h"

namespace kiro::world {

/// Space: Kiro's rocket, the Earth with the station, and a ring of planets to fly past.
void BuildSpaceScene(engine::Object& scene);

}  // namespace kiro::world
