#pragma once

#include <array>
#include <string_view>

// What the game and the maker of its levels agree on: the board's cells and the shapes of the pipes.
namespace kiro::pipe {

/// Columns count from 1 at the left, rows from 1 at the bottom.
inline constexpr int COLUMNS = 8;
inline constexpr int ROWS = 6;

inline constexpr int QUARTER_TURN = 90;

/// The sides of a cell, clockwise. A set of them is their sum.
enum Side : unsigned { NORTH = 1, EAST = 2, SOUTH = 4, WEST = 8 };
using Sides = unsigned;
inline constexpr std::array SIDES = {NORTH, EAST, SOUTH, WEST};

constexpr Sides TurnedClockwise(Sides sides, int quarters) {
    const int shift = (quarters % 4 + 4) % 4;
    return (sides << shift | sides >> (4 - shift)) & (NORTH | EAST | SOUTH | WEST);
}

constexpr int StepX(Sides side) {
    return (side == EAST) - (side == WEST);
}

constexpr int StepY(Sides side) {
    return (side == NORTH) - (side == SOUTH);
}

struct PipeShape {
    /// The tile type of a movable piece.
    std::string_view type;
    /// The `special` of a fixed piece.
    int special;
    /// Where it is open when it is not turned.
    Sides openings;
};

inline constexpr PipeShape LINE{"LINE", 2, EAST | WEST};
inline constexpr PipeShape CURVE{"CURVE", 3, NORTH | EAST};
inline constexpr PipeShape CROSS{"CROSS", 4, NORTH | EAST | SOUTH | WEST};
inline constexpr PipeShape TCROSS{"TCROSS", 5, NORTH | EAST | WEST};
inline constexpr PipeShape BRIDGE{"BRIDGE", 6, NORTH | EAST | SOUTH | WEST};
inline constexpr std::array PIPE_SHAPES = {LINE, CURVE, CROSS, TCROSS, BRIDGE};
inline constexpr Sides TERMINAL_OPENING = EAST;

// The other tile types.
inline constexpr std::string_view REQUIRED = "REQUIRED";
inline constexpr std::string_view BLOCK = "BLOCK";
inline constexpr std::string_view START = "START";
inline constexpr std::string_view END = "END";

}  // namespace kiro::pipe
