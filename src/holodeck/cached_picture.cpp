/*
 * Chooses the width in which a picture is asked for, derives its cache file from that choice, and
 * loads it into an image. CachedPicture only decides; the second ShowCachedPicture runs the load
 * as a routine of the image.
 */
#include "holodeck/cached_picture.h"

#include "engine/graphics/screen.h"

namespace kiro::holodeck {

namespace {

/// The widths that a theme's pictures come in, each named by the ending of its address.
constexpr int WIDTHS[]{512, 1280, 1920};

std::string Ending(int width) {
    return fmt::format("-{}.jpg", width);
}

}  // namespace

PictureSource CachedPicture(std::string url, std::string_view fileName, int pixels) {
    // Until it has been laid out, as wide as the screen.
    if (pixels <= 0) pixels = std::max(Screen::Get().Width(), Screen::Get().Height());
    // An address with none of the known endings is asked for unchanged.
    const auto* named = std::ranges::find_if(WIDTHS, [&](int width) { return url.ends_with(Ending(width)); });
    std::string asked = url, fallback;
    if (named != std::end(WIDTHS) && *named < pixels) {
        // Takes the narrowest width that suffices, or else the widest: a "-512.jpg" shown at 900
        // pixels becomes "-1280.jpg", at 2500 "-1920.jpg".
        const auto* fits = std::ranges::find_if(WIDTHS, [&](int width) { return width >= pixels; });
        const int width = fits == std::end(WIDTHS) ? WIDTHS[std::size(WIDTHS) - 1] : *fits;
        if (width != *named) {
            asked = url.substr(0, url.size() - Ending(*named).size()) + Ending(width);
            fallback = std::move(url);
        }
    }
    // Must come before `asked` is moved from below.
    Path file = PictureFile("/holodeck/", fileName, asked);
    return {.url = std::move(asked),
            .file = std::move(file),
            .longestSide = pixels,
            .fallback = std::move(fallback)};
}

RoutineHandle ShowCachedPicture(Image& image, std::string url, std::string_view fileName, Action done) {
    return ShowCachedPicture(image, CachedPicture(std::move(url), fileName, ShownPixels(image.Owner())),
                             std::move(done));
}

RoutineHandle ShowCachedPicture(Image& image, PictureSource source, Action done) {
    return image.StartRoutine(LoadPicture(
        std::move(source),
        [&image, done](const Sprite& picture) {
            image.sprite = picture;
            done();
        },
        [done](const std::string& error) {
            Log("JSON Downlaod Failed: {}", error);
            // Called after a failure too, so that a caller who counts pictures does not wait
            // forever.
            done();
        }));
}

}  // namespace kiro::holodeck
