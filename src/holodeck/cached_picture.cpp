#include "holodeck/cached_picture.h"

#include "app/services/picture_cache.h"

namespace kiro::holodeck {

void ShowCachedPicture(Image& image, std::string url, std::string_view fileName, Action done) {
    image.StartRoutine(LoadPicture(
        {std::move(url), CacheFile("/holodeck/", fileName)},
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
