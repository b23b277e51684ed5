#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace kiro::world {

/// The upper or lower edge of a piece of land or water: its y at any x.
using Edge = std::function<float(float)>;

Edge Level(float y);
/// Wanders gently about `y`, as if cut by hand.
Edge Wavy(float y, float swing, float wavelength);
/// Rolls through its tops and dips, which are given from west to east.
Edge Hills(std::vector<engine::Vec2> points);
Edge Shifted(Edge edge, float up);
/// A polygon with its corners rounded off.
std::vector<engine::Vec2> Rounded(std::vector<engine::Vec2> corners);

}  // namespace kiro::world
