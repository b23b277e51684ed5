#pragma once

#include <compare>
#include <map>
#include <random>

#include "curriculum.h"
#include "games/pipe/data/shapes.h"

namespace levels {

using kiro::pipe::Sides;

struct Place {
    int x = 0;
    int y = 0;

    Place Towards(Sides side) const { return {x + kiro::pipe::StepX(side), y + kiro::pipe::StepY(side)}; }
    auto operator<=>(const Place&) const = default;
};

struct Piece {
    enum Kind { PIPE, BRIDGE, SOURCE, TARGET, ROCK };

    Kind kind = PIPE;
    int colour = 0;
    Sides openings = 0;
    bool movable = false;
};

/// A solved board.
using Layout = std::map<Place, Piece>;

/// Lays the pipes of a recipe at random, and chooses the pieces to take out.
Layout MakeLayout(const Recipe& recipe, std::mt19937& random);

}  // namespace levels
