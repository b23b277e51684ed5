#pragma once

#include "recipe.h"
#include "samples.h"

namespace sound {

/// Makes a clip: as loud as all others but for its level, never clipping, with soft ends or as a closed loop.
/// A silent layer throws.
Samples MakeClip(const Recipe& recipe);

}  // namespace sound
