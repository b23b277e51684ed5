#pragma once

#include <filesystem>

namespace sound {

/// Draws the spectrogram of each WAV file of a folder, in the order of their names, on one PNG sheet, up to
/// 12 kHz: what a small speaker can play lies in its lower half.
void DrawSheet(const std::filesystem::path& folder, const std::filesystem::path& sheet);

}  // namespace sound
