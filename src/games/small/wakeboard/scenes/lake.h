#pragma once

#include "engine/scene/object.h"

namespace kiro::small {

/// The sky, the far shore, the water tiles and both lanes' water lines.
void AddLake(engine::Object& scene, engine::Object& rider);
/// The goal's arch with its star and confetti; the level generator moves it to its place.
engine::Object& AddGoal(engine::Object& scene);

}  // namespace kiro::small
