#pragma once

#include <string>

#include "app/frame/basics.h"
#include "app/services/picture_cache.h"
#include "engine/ui/image.h"

namespace kiro::holodeck {

/// Where the Holodeck keeps the picture at `url`, shown at most `pixels` along its longer side: in its cache,
/// named `fileName` beside a mark of the address. A theme names each picture in one of a few widths by the
/// ending of its address ("-512.jpg", "-1280.jpg", "-1920.jpg"); where it is shown wider than that, the
/// width that it is shown at is asked for, and the named one where the host has no such picture.
PictureSource CachedPicture(std::string url, std::string_view fileName, int pixels);

/// Shows a picture in `image`, at most as large as the image shows it now: the one in the Holodeck's cache,
/// named `fileName` beside a mark of the address, or else the one at `url`, which is then kept there. `done`
/// is called in a later frame, whether the picture came or not, unless the load is stopped first.
RoutineHandle ShowCachedPicture(
    Image& image, std::string url, std::string_view fileName, Action done = [] {});
RoutineHandle ShowCachedPicture(Image& image, PictureSource source, Action done);

}  // namespace kiro::holodeck
