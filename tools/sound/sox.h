#pragma once

#include <filesystem>

#include "recipe.h"
#include "samples.h"

namespace sound {

/// What sox's `synth` makes of the arguments. Its noise is the same in every run.
Samples Synthesise(Words arguments);
Samples ApplyEffects(const Samples& samples, const Words& effects);
void WriteWave(const Samples& samples, const std::filesystem::path& file);
/// Reads one channel of any sound file that sox reads.
Samples ReadWave(const std::filesystem::path& file);
/// Runs a program, such as sox or ffmpeg, to its end; a failure throws.
void RunProgram(const Words& arguments);

}  // namespace sound
