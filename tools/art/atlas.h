#pragma once

#include <filesystem>

#include "library.h"

namespace art {

/// Draws every symbol of a sheet into one texture. The file's layout is described in assets/README.md.
void WriteAtlas(Library& library, const Sheet& sheet, const std::filesystem::path& file);

}  // namespace art
