#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "world/scenery/strip.h"
#include "world/scenes/edges.h"
#include "world/scenes/layout.h"

namespace kiro::world {

/// The world's sprite "sheet/id".
engine::Sprite Art(const std::string& name);
/// A new child that shows the world's art. A negative scale mirrors it.
engine::Object& AddArt(engine::Object& parent, const std::string& art, engine::Vec2 at = {}, float scale = 1,
                       engine::Color tint = engine::WHITE);

/// Where small things are strewn, and how.
struct Strewing {
    layout::Stretch along;
    float bottom;
    float top;
    /// The mean distance between two of them.
    float spacing;
    float scale = 1;
    /// Degrees by which they sway.
    float sway = 0;
    /// From here on east, their art is taken from the sheet of the next region, which holds it too.
    float eastSheetFrom = INFINITY;
    std::string eastSheet;
};

/// One sheet of the cut-paper picture: a sorting order of a strip. Its land and water lie behind its things,
/// and of two things the lower one is in front.
class Plane {
public:
    Plane(Strip& layer, int sortingOrder) : strip(layer), order(sortingOrder) {}

    /// The plane just behind this one.
    Plane Behind() const { return {strip, order - 1}; }

    /// An empty place. Animate its children, not the place itself.
    engine::Object& Spot(std::string name, engine::Vec2 at, float reach = Strip::EVERYWHERE) const;
    /// A piece of decoration, which may be animated within `range` of its place.
    engine::Object& Put(const std::string& art, engine::Vec2 at, float scale = 1, float range = 0) const;
    /// The same, with a shadow under it.
    engine::Object& Stand(const std::string& art, engine::Vec2 at, float scale = 1) const;
    /// A creature or vehicle that goes back and forth from `at` on.
    engine::Object& Wander(const std::string& art, engine::Vec2 at, float distance, float secondsEachWay,
                           float scale = 1) const;
    /// Irregularly, but the same in every run.
    void Strew(const std::vector<std::string>& arts, const Strewing& how) const;

    void Band(layout::Stretch along, const Edge& top, const Edge& bottom, engine::Color color) const;
    void Polygon(std::vector<engine::Vec2> outline, engine::Color color,
                 std::optional<engine::Color> atBottom = {}) const;

private:
    Strip& strip;
    int order;
};

}  // namespace kiro::world
