#pragma once

#include "engine/scene/object.h"

namespace kiro::world {

/// The home world.
void BuildStartScene(engine::Object& scene);

}  // namespace kiro::world
