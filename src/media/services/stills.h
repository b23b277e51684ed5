#pragma once

#include <string>
#include <string_view>

namespace kiro::media {

/// A film's still in the film list's format: the host's address, the picture's path and an ending that names
/// its width, "_256.jpg" or "_512.jpg". Hosts for large screens also serve "_1024.jpg"; where one does not,
/// the 512 still takes its place.
struct Still {
    static constexpr int WIDTHS[] = {256, 512, 1024};
    /// The widest that every host of the format has.
    static constexpr int SURE = 512;

    std::string url;
    /// Asked when the host has no still at `url`; empty where it surely has one.
    std::string fallback;
    int width = SURE;

    /// The narrowest still at least `least` wide that has the `pixels` it is shown at, or else the widest.
    static Still Of(std::string_view picture, int least, int pixels);
    /// The same still as an address that ends in the ending of `width`, at the width shown.
    static Still InPlaceOf(std::string_view url, int width, int pixels);
};

}  // namespace kiro::media
