#pragma once

#include "engine/core/math.h"
#include "games/pipe/data/shapes.h"

// The board's own space, in which the pieces lie.
namespace kiro::pipe {

inline constexpr float CELL_SIZE = 2;
/// A piece that lies in the toolbar waits this far above the board.
inline constexpr float PARKING_HEIGHT = 1000;

inline engine::Vec3 CellPosition(int column, int row) {
    return {CELL_SIZE * static_cast<float>(column - 1), CELL_SIZE * static_cast<float>(row - 3), 0};
}

/// What the cells cover.
inline engine::Rect BoardArea() {
    return engine::Rect{CellPosition(1, 1), CellPosition(COLUMNS, ROWS)}.Grown(engine::Vec2{CELL_SIZE / 2});
}

/// The middle of the cell that a point lies in; from the line between two cells, the lower one.
inline engine::Vec3 NearestCell(engine::Vec3 point) {
    return {glm::ceil(engine::Vec2{point} / CELL_SIZE - 0.5f) * CELL_SIZE, point.z};
}

inline engine::Vec2 Direction(Sides side) {
    return {StepX(side), StepY(side)};
}

}  // namespace kiro::pipe
