#include "holodeck/cached_picture.h"

#include "app/services/picture_cache.h"
#include "engine/graphics/screen.h"

namespace kiro::holodeck {

RoutineHandle ShowCachedPicture(Image& image, std::string url, std::string_view fileName, Action done) {
    // An article has many pictures, and none is shown wider than the screen.
    const int longestSide = std::max(Screen::Get().Width(), 1280);
    return image.StartRoutine(LoadPicture(
        {url, PictureFile("/holodeck/", fileName, url), longestSide},
        [&image, done](const Sprite& picture) {
            image.sprite = picture;
            done();
        },
        [done](const std::string& error) {
            Log("JSON Downlaod Failed: {}", error);
            done();
        }));
}

}  // namespace kiro::holodeck
