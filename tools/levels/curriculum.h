#pragma once

#include <vector>

namespace levels {

/// What one level is made of.
struct Recipe {
    int colours = 1;
    /// Pipes from a source to its first target.
    int length = 1;
    int junctions = 0;
    int crossings = 0;
    int bridges = 0;
    int rocks = 0;
    /// Pieces that the child has to place.
    int gaps = 1;
    bool bends = true;
};

/// The recipes of all levels, the easiest first.
std::vector<Recipe> Curriculum();

}  // namespace levels
