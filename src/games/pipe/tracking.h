/*
 * Defines the name under which the pipe game is tracked.
 */
#pragma once

#include "app/services/game_tracking.h"

namespace kiro::pipe {

inline constexpr GameTracking TRACKING{"Röhrenspiel"};

}  // namespace kiro::pipe
