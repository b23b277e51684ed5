#pragma once

#include <filesystem>
#include <vector>

#include "library.h"

namespace art {

/// Draws every symbol of a sheet into one texture for each density, a multiple of the texels that the sheet
/// asks for, in steps of 0.25. The file's layout is described in assets/README.md.
void WriteAtlas(Library& library, const Sheet& sheet, const std::filesystem::path& file,
                const std::vector<double>& densities);

/// Where the atlas of a density goes: "cast.atlas" at 1, "cast@1.5x.atlas" at 1.5.
std::filesystem::path AtlasFile(const std::filesystem::path& plain, double density);

}  // namespace art
