/*
 * Both kinds of stroke are rebuilt on each paint. A line's points go through the painter's matrix,
 * while a trail's marks are recorded as world positions and are passed on unchanged.
 */
#include "engine/graphics/line.h"

#include "engine/core/clock.h"
#include "engine/graphics/painter.h"

namespace engine {

void Line::Paint(Painter& painter) const {
    const Mat4& matrix = painter.Matrix();
    std::vector<StrokePoint> stroke;
    for (const Vec3& point : points)
        stroke.push_back({matrix * Vec4{point, 1}, width * glm::length(matrix[0]), color});
    painter.Stroke(stroke);
}

void Trail::OnLateFrame() {
    // New marks go in at the front, so ages rise towards the back and expired marks can be popped
    // from there.
    for (Mark& mark : track) mark.age += FrameTime();
    while (!track.empty() && track.back().age > time) track.pop_back();
    const Vec3 position = Owner().Position();
    if (track.empty() || track.front().position != position) track.push_front({position, 0});
}

void Trail::Paint(Painter& painter) const {
    std::vector<StrokePoint> stroke;
    for (const Mark& mark : track) {
        const float faded = mark.age / time;
        stroke.push_back(
            {mark.position, Lerp(width, endWidth, faded), Lerp(color, color.WithAlpha(0), faded)});
    }
    painter.Stroke(stroke);
}

}  // namespace engine
