#pragma once

#include "engine/core/easing.h"
#include "engine/scene/object.h"

namespace kiro::world {

/// Moves an object between two local positions, and leaves it exactly on the second.
engine::Routine Glide(engine::Ref<engine::Object> object, engine::Vec3 from, engine::Vec3 to, float duration,
                      engine::Ease ease = engine::Ease::LINEAR);

}  // namespace kiro::world
