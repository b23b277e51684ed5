#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"

namespace engine {

/// Pixels in memory: four bytes each, with straight alpha, the top row first. Any thread may work on one.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Picture Filled(int width, int height, Color color);

    /// The pixel in column `x` and row `y`; outside the picture, the nearest one.
    Color At(int x, int y) const;
    /// At half the width and height, rounded up.
    Picture Halved() const;
    /// At a size no larger than its own, each pixel the average of the part of the picture that it covers.
    Picture Reduced(int newWidth, int newHeight) const;
};

/// Decodes a PNG or JPEG file. One that is cut off, or claims an absurd size, is refused.
Result<Picture> DecodePicture(std::string_view bytes);
Result<std::string> EncodePng(const Picture& picture);

}  // namespace engine
