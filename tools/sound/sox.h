#pragma once

#include <filesystem>

#include "recipe.h"
#include "samples.h"

namespace sound {

/// What sox's `synth` makes of the arguments. Its noise is the same in every run.
Samples Synthesise(Words arguments);
Samples ApplyEffects(const Samples& samples, const Words& effects);
void WriteWave(const Samples& samples, const std::filesystem::path& file);

}  // namespace sound
