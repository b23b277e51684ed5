#pragma once

#include <string>

#include "app/frame/basics.h"
#include "engine/ui/image.h"

namespace kiro::holodeck {

/// Shows a picture in `image`: the one of that name in the Holodeck's cache, or else the one at `url`, which
/// is then kept there. `done` is called in a later frame, whether the picture came or not.
void ShowCachedPicture(
    Image& image, std::string url, std::string_view fileName, Action done = [] {});

}  // namespace kiro::holodeck
