#pragma once

#include <string>
#include <vector>

#include "library.h"

namespace art {

/// A labelled overview of the symbols whose ids start with one of the prefixes; of all, if there are none.
Image ContactSheet(Library& library, const Sheet& sheet, const std::vector<std::string>& prefixes);

}  // namespace art
