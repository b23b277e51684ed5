/*
 * Turns positions in the picture into objects held by a strip, each with the sorting order of its
 * plane. Things go through `Spot`, which derives their depth from their height, and have their art
 * in a child that can be animated while the spot stays put. Land goes through `Polygon` at a fixed
 * depth, and `Band` cuts long stretches into such polygons.
 */
#include "world/scenes/plane.h"

#include "app/widgets/motions.h"
#include "engine/core/chance.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/sprite_renderer.h"

namespace kiro::world {

using namespace engine;

namespace {

// The lower of two things gets the smaller depth and is in front: y -5 gives -0.25, y -4 gives
// -0.2.
constexpr float DEPTH_PER_HEIGHT = 0.05f;
// Behind the things of the same plane as long as they stand below y 20, where their depth would
// reach 1 too.
constexpr float LAND_DEPTH = 1;

float WidthOf(const std::string& art, float scale) {
    return Art(art).size.x / ART_PER_WORLD_UNIT * std::abs(scale);
}

}  // namespace

Sprite Art(const std::string& name) {
    return {"world/" + name};
}

Object& AddArt(Object& parent, const std::string& art, Vec2 at, float scale, Color tint) {
    // Scales evenly by the size first, then gives x alone the sign, so that mirroring never turns
    // the art upside down.
    Object& object = AddSprite(parent, Art(art), at, tint).SetScale(std::abs(scale));
    object.localScale.x = scale;
    return object;
}

Object& Plane::Spot(std::string name, Vec2 at, float reach) const {
    return strip.Hold(std::move(name), {at, at.y * DEPTH_PER_HEIGHT}, reach).SetOrder(order);
}

Object& Plane::Put(const std::string& art, Vec2 at, float scale, float range) const {
    return AddArt(Spot(art, at, WidthOf(art, scale) + range), art, {}, scale);
}

Object& Plane::Stand(const std::string& art, Vec2 at, float scale) const {
    constexpr float SHADOW_PER_WIDTH = 0.42f;
    const float width = WidthOf(art, scale);
    Object& spot = Spot(art, at, width);
    AddArt(spot, "marks/shadow").localScale = {width * SHADOW_PER_WIDTH, 0.7f, 1};
    return AddArt(spot, art, {}, scale);
}

Object& Plane::Wander(const std::string& art, Vec2 at, float distance, float secondsEachWay,
                      float scale) const {
    // The spot lies in the middle of the way, so half the distance is enough as extra reach. From
    // 49.3 over 2.2 units, the spot is at 50.4 and the way starts 1.1 west of it.
    Object& spot = Spot(art, at + Vec2{distance / 2, 0}, WidthOf(art, scale) + distance / 2);
    return AddArt(Patrol(spot.AddChild("Way", Vec2{-distance / 2, 0}), distance, secondsEachWay), art, {},
                  scale);
}

void Plane::Strew(const std::vector<std::string>& arts, const Strewing& how) const {
    // The seed comes from the strewing itself, made positive because `bottom` may be below zero.
    // The order of the draws matters too: one more draw in the loop shifts everything after it.
    Random random{static_cast<std::uint64_t>(std::abs(how.along.east * how.bottom * how.spacing) * 100)};
    std::size_t turn = 0;
    // `spacing` must be above zero, or the loop would not end, and `arts` must not be empty.
    for (float x = how.along.west; x < how.along.east; x += how.spacing * random.Float(0.6f, 1.4f)) {
        const float y = random.Float(how.bottom, how.top);
        const float size = how.scale * random.Float(0.8f, 1.1f);
        const std::string& art = arts[turn++ % arts.size()];
        // Swaps the sheet and keeps the rest from the slash on: with `sea_floor` as the east
        // sheet, "sea/kelp" becomes "sea_floor/kelp". A name without a slash would make `substr`
        // throw.
        const std::string name = x < how.eastSheetFrom ? art : how.eastSheet + art.substr(art.find('/'));
        Object& thing = Put(name, {x, y}, random.Int(0, 2) ? size : -size);
        if (how.sway > 0) Sway(thing, how.sway, random.Float(3, 5));
    }
}

void Plane::Band(layout::Stretch along, const Edge& top, const Edge& bottom, Color color) const {
    // In pieces, so that only those in view are drawn. They overlap a little to hide their joints.
    constexpr float PIECE = 8;
    constexpr float OVERLAP = 0.06f;
    constexpr int STEPS = 28;
    constexpr float THINNEST = 0.002f;
    // Its edges, thinned, stay apart.
    static_assert(FINEST_DETAIL < THINNEST / 2);
    // A band from 0 to 20 becomes 0 to 8.06, 8 to 16.06 and 16 to 20.
    for (float west = along.west; west < along.east; west += PIECE) {
        const float east = std::min(west + PIECE + OVERLAP, along.east);
        const auto x = [&](int step) { return Lerp(west, east, static_cast<float>(step) / STEPS); };
        std::vector<Vec2> outline;
        for (int step = 0; step <= STEPS; ++step) outline.emplace_back(x(step), bottom(x(step)));
        for (int step = STEPS; step >= 0; --step) {
            // Where the top meets or dips under the bottom, a sliver of 0.002 remains, so the
            // outline never crosses itself.
            outline.emplace_back(x(step), std::max(top(x(step)), bottom(x(step)) + THINNEST));
        }
        Polygon(std::move(outline), color);
    }
}

void Plane::Polygon(std::vector<Vec2> outline, Color color, std::optional<Color> atBottom) const {
    // Of a curve, only the points that show at the finest size: a level edge is a single line.
    outline = ThinnedOutline(outline);
    // These are copies, so moving the points below does not change them. The outline must not be
    // empty.
    const auto [west, east] = std::ranges::minmax(outline, {}, &Vec2::x);
    const float middle = (west.x + east.x) / 2;
    for (Vec2& point : outline) point.x -= middle;
    // The points are now relative to the middle in x but keep their world height, hence the 0 for
    // y. The reach is half the width plus a margin of 1.
    strip.Hold("Land", {middle, 0, LAND_DEPTH}, east.x - middle + 1)
        .SetOrder(order)
        .Add<Shape>(std::move(outline), color, atBottom);
}

}  // namespace kiro::world
