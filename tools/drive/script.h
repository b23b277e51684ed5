#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace drive {

/// Carries out commands, one a line, and answers each with a line of JSON. Returns false after one that
/// failed.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace drive
