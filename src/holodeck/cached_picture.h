#pragma once

#include <string>

#include "app/frame/basics.h"
#include "engine/ui/image.h"

namespace kiro::holodeck {

/// Shows a picture in `image`: the one in the Holodeck's cache, named `fileName` beside a mark of the
/// address, or else the one at `url`, which is then kept there. `done` is called in a later frame, whether
/// the picture came or not, unless the load is stopped first.
RoutineHandle ShowCachedPicture(
    Image& image, std::string url, std::string_view fileName, Action done = [] {});

}  // namespace kiro::holodeck
