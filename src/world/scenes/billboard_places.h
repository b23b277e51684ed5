#pragma once

#include "engine/scene/object.h"

namespace kiro::world {

/// The marked places that the world leaves for the news: empty objects, found in the scene by these names.
/// Each has a box in world units around its origin, and is drawn in front of what carries it. A tap on the
/// first four already opens their news.
namespace place {
inline constexpr const char* COLUMN = "ColumnPlace";
inline constexpr const char* FENCE = "FencePlace";
inline constexpr const char* TREE = "TreePlace";
inline constexpr const char* BANNER = "BannerPlace";
inline constexpr const char* WALL = "WallPlace";
/// The middle of the column's roof, for the Advent decoration.
inline constexpr const char* ADVENT = "AdventPlace";
}  // namespace place

inline void MarkPlace(engine::Object& carrier, const char* name, engine::Vec2 centre, engine::Vec2 size) {
    carrier.AddChild(name, centre).size = size;
}

}  // namespace kiro::world
