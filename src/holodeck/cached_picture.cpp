#include "holodeck/cached_picture.h"

#include "engine/graphics/screen.h"

namespace kiro::holodeck {

PictureSource CachedPicture(std::string url, std::string_view fileName) {
    // An article has many pictures, and none is shown wider than the screen.
    const int longestSide = std::max(Screen::Get().Width(), 1280);
    Path file = PictureFile("/holodeck/", fileName, url);
    return {std::move(url), std::move(file), longestSide};
}

RoutineHandle ShowCachedPicture(Image& image, std::string url, std::string_view fileName, Action done) {
    return ShowCachedPicture(image, CachedPicture(std::move(url), fileName), std::move(done));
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
            done();
        }));
}

}  // namespace kiro::holodeck
