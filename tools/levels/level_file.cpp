/*
 * Writes each piece of a board as one tile line: TileFor picks the type, rotation and special
 * value, trying quarter turns until a shape has the piece's openings, and LevelElement formats the
 * result. The layout is a map ordered by x, then y, so equal layouts give identical text, which
 * the generator relies on to notice a repeated level.
 */
#include "level_file.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace levels {
namespace {

using namespace kiro::pipe;

struct Tile {
    // `special` holds the colour for a start or an end, the shape's own special value for a fixed
    // pipe, and 0 otherwise.
    std::string_view type;
    int rotation = 0;
    int special = 0;
};

/// The rotation that gives a shape these openings, if one does.
std::optional<int> Rotation(Sides unturned, Sides openings) {
    // The fewest turns win: a shape that looks the same after two quarters never gets more than
    // one.
    for (int quarters = 0; quarters < 4; ++quarters) {
        if (TurnedClockwise(unturned, quarters) == openings) return quarters * QUARTER_TURN;
    }
    return {};
}

// A fixed pipe gives up its shape's type for REQUIRED, so `special` has to carry the shape
// instead.
Tile PipeTile(const PipeShape& shape, int rotation, bool movable) {
    return movable ? Tile{shape.type, rotation} : Tile{REQUIRED, rotation, shape.special};
}

Tile TileFor(const Piece& piece) {
    if (piece.kind == Piece::ROCK) return {BLOCK};
    if (piece.kind == Piece::BRIDGE) return PipeTile(BRIDGE, 0, piece.movable);
    if (piece.kind != Piece::PIPE) {
        return {piece.kind == Piece::SOURCE ? START : END, *Rotation(TERMINAL_OPENING, piece.openings),
                piece.colour};
    }
    for (const PipeShape& shape : PIPE_SHAPES) {
        if (auto rotation = Rotation(shape.openings, piece.openings))
            return PipeTile(shape, *rotation, piece.movable);
    }
    throw std::logic_error("a pipe has an open end");
}

}  // namespace

std::string LevelElement(const Layout& layout) {
    std::string text = "  <level>\n";
    for (const auto& [place, piece] : layout) {
        const Tile tile = TileFor(piece);
        text += fmt::format(R"(    <pipe_tile type="{}" rotation="{}" pos_x="{}" pos_y="{}" special="{}"/>)"
                            "\n",
                            tile.type, tile.rotation, place.x, place.y, tile.special);
    }
    return text + "  </level>\n";
}

}  // namespace levels
