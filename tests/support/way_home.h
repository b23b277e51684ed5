#pragma once

#include "drive/driver.h"

namespace kiro {

/// Goes back, as a child would, until it is in the world, and makes sure that Kiro walks there. Throws if
/// not.
void GoHome(drive::Driver& driver);

}  // namespace kiro
