#pragma once

#include "app/frame/basics.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/files.h"

namespace kiro {

/// Where a picture comes from. With only a `url` it is not kept; with only a `file` it is not downloaded.
struct PictureSource {
    std::string url;
    Path file;
    /// A larger picture is halved for showing until it fits.
    int longestSide = 2048;
};

using PictureHandler = std::function<void(const Sprite&)>;
using ErrorHandler = std::function<void(const std::string&)>;

/// The file of that name in a folder of the data folder, such as "/mediathek/". No name can leave the folder.
Path CacheFile(std::string_view folder, std::string_view name);

/// Writes a picture that is known to decode to its cache file, as PNG and in the background, unless that
/// exists.
void KeepPicture(std::string bytes, Path file);

/// Reads the file, or else downloads the picture and keeps it there as PNG. A file that does not decode is
/// deleted and fetched again. One of the handlers is called, never in the first frame; stopping the routine
/// discards all.
Routine LoadPicture(PictureSource source, PictureHandler loaded, ErrorHandler failed = {});

}  // namespace kiro
