#pragma once

namespace kiro::robot {

/// The collider layer of what carries and blocks the robot. The carpet is not of it.
inline constexpr int BOARD_LAYER = 1;

}  // namespace kiro::robot
