#pragma once

#include <functional>
#include <span>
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

/// How far the land's outlines may leave out of their curves: a tenth of a pixel on the finest screen that
/// the world is drawn for (1600 pixels high).
inline constexpr float FINEST_DETAIL = 0.1f / (1600 / 10.8f);
/// The same line through fewer of its points: those that it can leave out without moving more than `within`
/// from any of them. The first and the last are kept.
std::vector<engine::Vec2> Thinned(std::span<const engine::Vec2> line, float within = FINEST_DETAIL);
/// The same for a closed outline, which keeps its first point.
std::vector<engine::Vec2> ThinnedOutline(std::span<const engine::Vec2> outline, float within = FINEST_DETAIL);

}  // namespace kiro::world
