#pragma once

#include "drive/driver.h"

namespace drive {

/// Taps, drags and presses the back key at random for so long. It never confirms the exit dialog.
void PlayLikeAMonkey(Driver& driver, float seconds);

}  // namespace drive
