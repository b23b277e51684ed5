#pragma once

#include "engine/scene/object.h"

namespace kiro::episodes {

/// The random programme: a film strip of seven tiles in the elephant's kitchen.
void BuildMixer(engine::Object& scene);

}  // namespace kiro::episodes
