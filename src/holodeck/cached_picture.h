#pragma once

#include <string>

#include "app/frame/basics.h"
#include "app/services/picture_cache.h"
#include "engine/ui/image.h"

namespace kiro::holodeck {

/// Where the Holodeck keeps the picture at `url`: in its cache, named `fileName` beside a mark of the
/// address, at the most that it is shown.
PictureSource CachedPicture(std::string url, std::string_view fileName);

/// Shows a picture in `image`: the one in the Holodeck's cache, named `fileName` beside a mark of the
/// address, or else the one at `url`, which is then kept there. `done` is called in a later frame, whether
/// the picture came or not, unless the load is stopped first.
RoutineHandle ShowCachedPicture(
    Image& image, std::string url, std::string_view fileName, Action done = [] {});
RoutineHandle ShowCachedPicture(Image& image, PictureSource source, Action done);

}  // namespace kiro::holodeck
