#pragma once

namespace kiro::robot {

/// What the robot can be told to do. 1 to 7 are also the types of the command tiles.
enum class Order {
    FORWARD = 1,
    BACKWARD = 2,
    TURN_LEFT = 3,
    TURN_RIGHT = 4,
    JUMP = 5,
    /// As a tile. It is replaced by the function's orders before a run, which frees its code for the pads.
    FUNCTION = 6,
    JUMP_PAD = 6,
    U_TURN = 7,
    TURBINE = 8,
    END = 9,
};

inline constexpr int TILE_TYPES = 7;

}  // namespace kiro::robot
