#pragma once

#include "app/frame/basics.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/files.h"

namespace kiro {

/// Where a picture comes from. With only a `url` it is not kept; with only a `file` it is not downloaded.
struct PictureSource {
    std::string url;
    Path file;
    /// The most screen pixels that the picture is shown at: one that has twice as many or more is halved as
    /// long as it keeps that many. Its file keeps all that came, for a larger screen.
    int longestSide = 2048;
    /// For a picture that is also shown much smaller than that.
    bool mipmaps = false;
    /// Asked when `url` fails, as for a size that a host need not have; what it gives is kept in `file` all
    /// the same, so that it is asked only once.
    std::string fallback;
    /// Called once a downloaded picture is in its `file`, whether or not the view that asked is still there.
    Action kept;
};

using PictureHandler = std::function<void(const Sprite&)>;
using ErrorHandler = std::function<void(const std::string&)>;

/// The screen pixels of the longer side of an object on a canvas, as it stands now.
int ShownPixels(const engine::Object& shown);

/// The file of that name in a folder of the data folder, such as "/mediathek/". No name can leave the folder.
Path CacheFile(std::string_view folder, std::string_view name);

/// The file of the picture at `url` in such a folder: `name` for people to read, with a mark of the whole
/// address before its ending, so that two addresses never share a file and one address always finds its own.
Path PictureFile(std::string_view folder, std::string_view name, std::string_view url);

/// Writes a picture to its cache file as PNG, in the background and after all other work, unless the file
/// exists. Then `kept` is called here, if the file is there.
void KeepPicture(Picture picture, Path file, Action kept = {});

/// Reads the file, or else downloads the picture and keeps it there as PNG. A file that does not decode is
/// deleted and fetched again. One of the handlers is called, never in the first frame; stopping the routine
/// discards all.
Routine LoadPicture(PictureSource source, PictureHandler loaded, ErrorHandler failed = {});

}  // namespace kiro
