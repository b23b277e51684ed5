#pragma once

#include <vector>

#include "engine/graphics/displayed.h"

namespace engine {

/// A filled polygon of any form that does not cross itself: hills, water, walls. Far cheaper than a sprite.
class Shape : public Graphic {
public:
    Shape(std::vector<Vec2> points, Color fill, std::optional<Color> fillAtBottom = {});

    /// Set, the colour changes to it from top to bottom.
    std::optional<Color> bottomColor;

    void SetOutline(std::vector<Vec2> points);
    /// Anticlockwise.
    const std::vector<Vec2>& Outline() const { return outline; }
    void Paint(Painter& painter) const override;
    Rect Extent() const override { return bounds; }

private:
    std::vector<Vec2> outline;
    std::vector<std::uint32_t> triangles;
    Rect bounds;
};

}  // namespace engine
