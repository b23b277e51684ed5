/*
 * Chooses the address of a still by the width it needs, with a narrower one to fall back on where
 * a host may lack it.
 */
#include "media/services/stills.h"

#include <algorithm>

#include <fmt/format.h>

namespace kiro::media {
namespace {

std::string Ending(int width) {
    return fmt::format("_{}.jpg", width);
}

}  // namespace

Still Still::Of(std::string_view picture, int least, int pixels) {
    // A `least` of 256 and 300 pixels give 512; 1500 pixels fit none and get 1024.
    const auto* fits =
        std::ranges::find_if(WIDTHS, [&](int width) { return width >= std::max(least, pixels); });
    const int width = fits == std::end(WIDTHS) ? WIDTHS[std::size(WIDTHS) - 1] : *fits;
    Still still{.url = std::string{picture} + Ending(width), .width = width};
    if (width > SURE) still.fallback = std::string{picture} + Ending(SURE);
    return still;
}

Still Still::InPlaceOf(std::string_view url, int width, int pixels) {
    const std::string ending = Ending(width);
    // Without the expected ending no other width can be derived, so the address stays as it is.
    if (!url.ends_with(ending)) return {.url = std::string{url}, .width = width};
    return Of(url.substr(0, url.size() - ending.size()), width, pixels);
}

}  // namespace kiro::media
