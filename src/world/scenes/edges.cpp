/*
 * Makes edges, which are functions from x to y, and reshapes lists of points. The makers of edges
 * return closures that own what they capture, so an edge may outlive the call that made it.
 * Rounded adds points to a polygon by cutting its corners, while Thinned and ThinnedOutline leave
 * out points through the recursive Keep.
 */
#include "world/scenes/edges.h"

#include <algorithm>

#include "engine/core/easing.h"

namespace kiro::world {

using namespace engine;

namespace {

/// How far a point lies from the segment from a to b.
float Distance(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    // This is the squared length, so the division below gives a share of the segment. It is 0 when
    // a and b coincide, and then the distance to a counts.
    const float length = glm::dot(along, along);
    const float at = length > 0 ? std::clamp(glm::dot(point - a, along) / length, 0.f, 1.f) : 0.f;
    return glm::distance(point, a + at * along);
}

/// Keeps, of the points strictly between `first` and `last`, those that the line needs, in their order.
void Keep(std::span<const Vec2> line, std::size_t first, std::size_t last, float within,
          std::vector<Vec2>& kept) {
    std::size_t farthest = first;
    float most = within;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float distance = Distance(line[i], line[first], line[last]);
        // A point exactly `within` away does not count as needed; `farthest` stays at `first` when
        // none is.
        if (distance > most) {
            most = distance;
            farthest = i;
        }
    }
    if (farthest == first) return;
    // The left part, the point, then the right part keeps the order. The ends are left to the
    // caller, or they would appear twice.
    Keep(line, first, farthest, within, kept);
    kept.push_back(line[farthest]);
    Keep(line, farthest, last, within, kept);
}

}  // namespace

Edge Level(float y) {
    return [y](float) { return y; };
}

Edge Wavy(float y, float swing, float wavelength) {
    return [=](float x) {
        const float phase = 2 * PI * x / wavelength;
        // The weights add up to 1, so the edge stays within `swing` of `y`. Using `y` as an offset
        // keeps edges at different heights from running parallel.
        return y + swing * (0.7f * std::sin(phase) + 0.3f * std::sin(2.3f * phase + y));
    };
}

Edge Hills(std::vector<Vec2> points) {
    return [points = std::move(points)](float x) {
        // Needs at least one point, sorted by x. With points at 200 and 205, x = 202 gives the
        // share 0.4 before easing; beyond either end the edge stays level.
        const auto next = std::ranges::upper_bound(points, x, {}, &Vec2::x);
        if (next == points.begin()) return next->y;
        const Vec2 last = next[-1];
        if (next == points.end()) return last.y;
        return Lerp(last.y, next->y, Eased(Ease::IN_OUT, InverseLerp(last.x, next->x, x)));
    };
}

Edge Shifted(Edge edge, float up) {
    return [edge = std::move(edge), up](float x) { return edge(x) + up; };
}

std::vector<Vec2> Rounded(std::vector<Vec2> corners) {
    constexpr int PASSES = 3;
    // Each pass doubles the points, so 4 corners become 32.
    for (int pass = 0; pass < PASSES; ++pass) {
        std::vector<Vec2> cut;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 next = corners[(i + 1) % corners.size()];
            cut.push_back(Lerp(corners[i], next, 0.25f));
            cut.push_back(Lerp(corners[i], next, 0.75f));
        }
        corners = std::move(cut);
    }
    return corners;
}

std::vector<Vec2> Thinned(std::span<const Vec2> line, float within) {
    if (line.size() < 3) return {line.begin(), line.end()};
    std::vector<Vec2> kept{line.front()};
    Keep(line, 0, line.size() - 1, within, kept);
    kept.push_back(line.back());
    return kept;
}

std::vector<Vec2> ThinnedOutline(std::span<const Vec2> outline, float within) {
    if (outline.size() < 4) return {outline.begin(), outline.end()};
    // Cut in two at the point farthest from the first, each half a line that keeps its ends.
    std::size_t farthest = 1;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        if (glm::distance(outline[i], outline[0]) > glm::distance(outline[farthest], outline[0]))
            farthest = i;
    }
    // Repeating the first point lets the second half run back to it. With 6 points and the
    // farthest at 3, the halves are 0 to 3 and 3 to 6.
    std::vector<Vec2> closed{outline.begin(), outline.end()};
    closed.push_back(outline[0]);
    std::vector<Vec2> kept = Thinned(std::span{closed}.first(farthest + 1), within);
    const std::vector<Vec2> rest = Thinned(std::span{closed}.subspan(farthest), within);
    // The second half begins with the farthest point and ends with the first, both of which are
    // already in `kept`.
    kept.insert(kept.end(), rest.begin() + 1, rest.end() - 1);
    return kept;
}

}  // namespace kiro::world
