/*
 * Cuts an outline into triangles once, when it is set, so that painting only hands over what is
 * ready. SetOutline measures the bounds, puts the points in anticlockwise order and stores the
 * triangles as indices into them. Outline and indices must therefore change together.
 */
#include "engine/graphics/shape.h"

#include <numeric>

#include "engine/graphics/painter.h"

namespace engine {
namespace {

/// Positive where a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, and points on one line
    // give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts ears off an anticlockwise outline. It steps on after each, which keeps the triangles short.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t at = 0, refusals = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const std::uint32_t ear[]{left[(at + left.size() - 1) % left.size()], left[at],
                                  left[(at + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            // Corners are compared by place, so a point repeated there does not block the ear; any
            // other point on its edge does.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        const bool isEar = Turn(a, b, c) == 0 || (Turn(a, b, c) > 0 && std::ranges::none_of(left, inside));
        // An outline that crosses itself runs out of ears.
        if (!isEar && ++refusals <= left.size()) continue;
        // Reached by an ear, or by force after more refusals than corners left, so the loop ends:
        // n corners give n - 2 triangles.
        refusals = 0;
        triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
        left.erase(left.begin() + at);
    }
    return triangles;
}

}  // namespace

Shape::Shape(std::vector<Vec2> points, Color fill, std::optional<Color> fillAtBottom)
    : bottomColor(fillAtBottom) {
    color = fill;
    SetOutline(std::move(points));
}

void Shape::SetOutline(std::vector<Vec2> points) {
    outline = std::move(points);
    bounds = {Vec2{INFINITY}, Vec2{-INFINITY}};
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        bounds = bounds.Union({outline[i], outline[i]});
        if (i >= 2) area += Turn(outline[0], outline[i - 1], outline[i]);
    }
    // Must come before the cutting, which takes left turns for ears and numbers the points in
    // their final order.
    if (area < 0) std::ranges::reverse(outline);
    triangles = Triangulate(outline);
}

void Shape::Paint(Painter& painter) const {
    if (painter.CanSee(bounds))
        painter.Polygon(outline, {color, bottomColor.value_or(color), bounds}, triangles);
}

}  // namespace engine
