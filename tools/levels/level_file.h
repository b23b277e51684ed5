#pragma once

#include <string>

#include "layout.h"

namespace levels {

/// A layout as the `level` element of the game's level file.
std::string LevelElement(const Layout& layout);

}  // namespace levels
