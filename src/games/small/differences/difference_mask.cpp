/*
 * Finds the differences in a mask by collecting its distinct colours, and later tells which of
 * them lies under a point. Both steps go through Known, so nearly equal shades count as one colour
 * and give the same value.
 */
#include "games/small/differences/difference_mask.h"

namespace kiro::small {

using namespace engine;

bool SameMaskColor(Color a, Color b) {
    constexpr float TOLERANCE = 0.01f;
    return std::abs(a.r - b.r) < TOLERANCE && std::abs(a.g - b.g) < TOLERANCE &&
           std::abs(a.b - b.b) < TOLERANCE;
}

DifferenceMask::DifferenceMask(Picture pixels) : picture(std::move(pixels)) {
    // A photograph in place of a mask would otherwise take minutes.
    constexpr std::size_t MOST_COLORS = 500;
    // What lies beyond the picture cannot be tapped, so it must not count.
    const int width = std::min(picture.width, static_cast<int>(PICTURE_SIZE.x));
    // Row 0 is the top, and points count from the bottom edge, so the surplus rows are at the top:
    // of 1000 rows, 200 to 999 are read.
    const int top = std::max(0, picture.height - static_cast<int>(PICTURE_SIZE.y));
    for (int y = top; y < picture.height && _differentColors.size() < MOST_COLORS; ++y) {
        for (int x = 0; x < width; ++x) {
            if (const Color color = picture.At(x, y); !Known(color)) _differentColors.push_back(color);
        }
    }
}

Color DifferenceMask::ColorAt(Vec2 point) const {
    // The centre (0, 0) becomes pixel (300, 400), which is row 399 of 800 after the flip below.
    const Vec2 pixel = point + PICTURE_SIZE / 2.f;
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= picture.width || pixel.y >= picture.height) return WHITE;
    const Color* known =
        Known(picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y)));
    return known ? *known : WHITE;
}

// The pointer may lead into the list, so it holds only until the next colour is added.
const Color* DifferenceMask::Known(Color color) const {
    if (SameMaskColor(color, WHITE)) return &WHITE;
    const auto known =
        std::ranges::find_if(_differentColors, [&](Color c) { return SameMaskColor(c, color); });
    return known == _differentColors.end() ? nullptr : &*known;
}

}  // namespace kiro::small
