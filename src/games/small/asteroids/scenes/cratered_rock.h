#pragma once

#include "engine/graphics/mesh.h"

namespace kiro::small {

/// A white lump with craters all round, for a renderer to tint. Each seed gives another.
engine::Mesh CrateredRock(float radius, int seed);

}  // namespace kiro::small
