#include "world/scenes/edges.h"

#include "engine/core/easing.h"

namespace kiro::world {

using namespace engine;

Edge Level(float y) {
    return [y](float) { return y; };
}

Edge Wavy(float y, float swing, float wavelength) {
    return [=](float x) {
        const float phase = 2 * PI * x / wavelength;
        return y + swing * (0.7f * std::sin(phase) + 0.3f * std::sin(2.3f * phase + y));
    };
}

Edge Hills(std::vector<Vec2> points) {
    return [points = std::move(points)](float x) {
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

}  // namespace kiro::world
