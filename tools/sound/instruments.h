#pragma once

#include "recipe.h"
#include "samples.h"

namespace sound {

/// Plays notes such as "C4", "F#4:0.5", "C4+E4+G4:2" and "-" (a rest) one after the other on an instrument.
Samples PlayNotes(const std::string& instrument, const Words& notes, double tempo);

}  // namespace sound
