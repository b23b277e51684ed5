#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/picture.h"

namespace kiro::small {

/// The size of a game's pictures and of its mask, in pixels and in canvas units.
inline constexpr engine::Vec2 PICTURE_SIZE{600, 800};

/// Whether two mask colours are so close in red, green and blue that they mark the same thing.
bool SameMaskColor(engine::Color a, engine::Color b);

/// A game's mask: white, with an area of one flat colour for each difference.
class DifferenceMask {
public:
    /// Looks at every pixel, so it belongs on another thread.
    explicit DifferenceMask(engine::Picture pixels);

    /// One colour for each difference.
    const std::vector<engine::Color>& Colors() const { return _differentColors; }
    /// The one of `Colors` at a point measured from the picture's centre; else, and outside the mask, white.
    engine::Color ColorAt(engine::Vec2 point) const;

private:
    /// White or the known colour that stands for `color`; null if there is none.
    const engine::Color* Known(engine::Color color) const;

    engine::Picture picture;
    std::vector<engine::Color> _differentColors;
};

}  // namespace kiro::small
