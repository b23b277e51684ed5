#pragma once

#include "recipe.h"
#include "samples.h"

namespace sound {

/// Makes a clip at a loudness in LUFS, with nothing below what a speaker plays, with soft ends or as a
/// closed loop. A silent layer, or peaks that would clip at that loudness, throw.
Samples MakeClip(const Recipe& recipe, double loudness);

}  // namespace sound
