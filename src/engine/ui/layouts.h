#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Puts its object's active children one after the other, from the top or from the left. Across that
/// direction they keep their own anchors and positions.
class Stack : public Component {
public:
    enum class Direction { ACROSS, DOWN };

    explicit Stack(Direction along = Direction::DOWN, float gap = 0) : direction(along), spacing(gap) {}

    Direction direction;
    float spacing;
    /// Before the first child and after the last.
    float padding = 0;
    /// Whether the box takes the length of the row.
    bool fitsLength = true;
    /// If not, where the row lies in the box: 0 at its start, 1 at its end.
    float alignment = 0.5f;

private:
    void OnLayout() override;
};

/// Puts its object's active children into equal cells, row by row, and gives its box the size of them all.
class Grid : public Component {
public:
    Grid(int columnCount, Vec2 cellSize, Vec2 gap = Vec2{0})
        : columns(columnCount), cell(cellSize), spacing(gap) {}

    int columns;
    Vec2 cell;
    Vec2 spacing;
    bool centresLastRow = false;

private:
    void OnLayout() override;
};

/// Keeps its object's box at a ratio of width to height.
class AspectFit : public Component {
public:
    enum class Mode { HEIGHT_FROM_WIDTH, WIDTH_FROM_HEIGHT, INSIDE_PARENT, COVER_PARENT };

    AspectFit(Mode how, float widthToHeight) : mode(how), ratio(widthToHeight) {}

    Mode mode;
    float ratio;

private:
    void OnLayout() override;
};

/// Scales its object, with all that is in it, so that its box just fits into its parent's or just covers it.
class ScaleToFit : public Component {
public:
    explicit ScaleToFit(bool coverParent = false) : covers(coverParent) {}

    bool covers;

private:
    void OnLayout() override;
};

}  // namespace engine
