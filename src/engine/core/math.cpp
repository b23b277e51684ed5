/*
 * Converts between Euler angles in degrees and quaternions, builds look rotations and cuts a
 * rectangle around a hole.
 */
#include "engine/core/math.h"

namespace engine {

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element just past 1, where `asin` would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    Vec3 radians{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (std::abs(sinX) > 0.99999f) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};

    const auto wrapped = [](float angle) {
        const float degrees = Repeat(glm::degrees(angle), 360);
        // A tiny negative angle such as -0.000001 plus 360 rounds to 360 itself, which must read
        // as 0.
        return degrees > 359.999f ? 0 : degrees;
    };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) == 0) return {};
    forward = glm::normalize(forward);
    // Parallel directions leave the roll undefined, so looking along `UP` takes `FORWARD` as up.
    if (glm::length(glm::cross(forward, up)) < 1e-5f) up = std::abs(forward.z) < 0.9f ? FORWARD : UP;
    return glm::quatLookAtLH(forward, up);
}

std::vector<Rect> Outside(const Rect& area, const Rect& hole) {
    const Rect cut = area.Intersection(hole);
    std::vector<Rect> parts;
    // For area (0,0)-(10,10) and hole (2,3)-(5,6): full-width strips y 0-3 and 6-10, then x 0-2
    // and 5-10 beside the hole.
    for (const Rect& part : {Rect{area.min, {area.max.x, cut.min.y}}, Rect{{area.min.x, cut.max.y}, area.max},
                             Rect{{area.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                             Rect{{cut.max.x, cut.min.y}, {area.max.x, cut.max.y}}}) {
        if (!part.Empty()) parts.push_back(part);
    }
    return parts;
}

}  // namespace engine
