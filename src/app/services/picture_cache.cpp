#include "app/services/picture_cache.h"

#include "engine/core/background.h"
#include "engine/core/lasting.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/net/http.h"
#include "engine/ui/canvas.h"

namespace kiro {
namespace {

/// A real photo of 8 MB is welcome; a larger body is no picture that a child would see.
constexpr std::size_t LARGEST_PICTURE = 16 << 20;
/// Pictures on their way, or waiting for a decoder, hold their bytes: so many at once, and the rest wait
/// before they ask. The web client asks a host six at a time in any case.
constexpr int MOST_ARRIVING = 6;

engine::Lasting<int> arriving;

/// A place among the pictures that arrive, held from the request to the end of the decoding.
class Arrival {
public:
    Arrival() { ++*arriving; }
    Arrival(const Arrival&) = delete;
    ~Arrival() { --*arriving; }
};

/// A picture as it is shown, and as it is to be kept when it came from the network.
struct Decoded {
    Sprite sprite;
    std::optional<Picture> toKeep;
};

Result<Decoded> Decode(std::string_view bytes, int longestSide, bool mipmaps, bool keep) {
    auto picture = DecodePicture(bytes);
    if (!picture) return Failure{picture.Error()};
    Decoded decoded;
    if (keep) decoded.toKeep = *picture;
    // Halved only while the half still has the pixels that it is shown at, so that it is never magnified.
    while ((std::max(picture->width, picture->height) + 1) / 2 >= longestSide) *picture = picture->Halved();
    // And then brought to the pixels that it is shown at, so that a texture holds no more than is seen.
    const int side = std::max(picture->width, picture->height);
    if (side > longestSide) {
        const float scale = static_cast<float>(longestSide) / static_cast<float>(side);
        *picture = picture->Reduced(static_cast<int>(std::ceil(static_cast<float>(picture->width) * scale)),
                                    static_cast<int>(std::ceil(static_cast<float>(picture->height) * scale)));
    }
    decoded.sprite = Sprite{Texture::FromPicture(std::move(*picture), mipmaps)};
    return decoded;
}

auto StartReading(const PictureSource& source) {
    return Background::Get().Start([source]() -> Result<Decoded> {
        const auto bytes = ReadFile(source.file);
        if (!bytes) return Failure{"File not found: << " + source.file.string() + " >>"};
        return Decode(*bytes, source.longestSide, source.mipmaps, false);
    });
}

auto StartDecoding(std::string bytes, const PictureSource& source) {
    return Background::Get().Start(
        [bytes = std::move(bytes), longestSide = source.longestSide, mipmaps = source.mipmaps,
         keep = !source.file.empty()] { return Decode(bytes, longestSide, mipmaps, keep); });
}

}  // namespace

void KeepPicture(Picture picture, Path file, Action kept) {
    auto there = std::make_shared<bool>(false);
    Background::Get().RunWhenIdle(
        [picture = std::move(picture), file = std::move(file), there] {
            if (FileExists(file)) {
                *there = true;
                return;
            }
            const auto png = EncodePng(picture);
            const Result<> written = png ? WriteFile(file, *png) : Failure{png.Error()};
            if (!written) return LogWarning("{}", written.Error());
            *there = true;
        },
        [there, kept = std::move(kept)] {
            if (*there && kept) kept();
        });
}

int ShownPixels(const Object& shown) {
    const Rect box = shown.Box();
    const Mat4 toWorld = shown.WorldMatrix();
    const Canvas* canvas = shown.FindAbove<Canvas>();
    const Ref<Camera> camera = Camera::Main();
    const bool onScreen = (canvas && canvas->IsOnScreen()) || !camera;
    const auto pixel = [&](Vec2 corner) {
        const Vec3 world{toWorld * Vec4{corner, 0, 1}};
        return onScreen ? Vec2{world} * Screen::Get().CanvasScale() : camera->WorldToScreen(world);
    };
    const Vec2 origin = pixel(box.min);
    const float across = glm::length(pixel({box.max.x, box.min.y}) - origin);
    const float up = glm::length(pixel({box.min.x, box.max.y}) - origin);
    return static_cast<int>(std::ceil(std::max(across, up)));
}

Path CacheFile(std::string_view folder, std::string_view name) {
    return DataFolder::Get().Resolve(std::string{folder} + SafeFileName(name));
}

Path PictureFile(std::string_view folder, std::string_view name, std::string_view url) {
    const std::size_t dot = name.rfind('.');
    const std::string_view stem = name.substr(0, dot);
    const std::string_view ending = dot == std::string_view::npos ? "" : name.substr(dot);
    return CacheFile(folder, fmt::format("{}.{:016x}{}", stem, Fingerprint(url), ending));
}

Routine LoadPicture(PictureSource source, PictureHandler loaded, ErrorHandler failed) {
    if (!failed) failed = [](const std::string&) {};

    if (source.url.empty() || FileExists(source.file)) {
        const auto reading = StartReading(source);
        while (!*reading) co_await NextFrame{};
        const Result<Decoded>& cached = **reading;
        if (cached) co_return loaded(cached->sprite);
        if (source.url.empty()) co_return failed(cached.Error());
        DeleteFile(source.file);
    }

    while (*arriving >= MOST_ARRIVING) co_await NextFrame{};
    const Arrival arrival;
    WebRequest request = Http::Get().Fetch(source.url, {.largestBody = LARGEST_PICTURE});
    do {
        co_await NextFrame{};
    } while (!request.Done());
    // Only where the host answered that it has no such picture: a lost network fails the fallback too.
    if (request.Status() >= 400 && !source.fallback.empty()) {
        request = Http::Get().Fetch(source.fallback, {.largestBody = LARGEST_PICTURE});
        do {
            co_await NextFrame{};
        } while (!request.Done());
    }

    Result<Decoded> picture = Failure{request.Error()};
    if (!request.Failed()) {
        const auto decoding = StartDecoding(request.TakeBody(), source);
        while (!*decoding) co_await NextFrame{};
        picture = std::move(**decoding);
    }
    if (!picture) {
        Log("Download fehlgeschlagen: {}\n{}", picture.Error(), source.url);
        co_return failed(picture.Error());
    }
    if (picture->toKeep) KeepPicture(std::move(*picture->toKeep), source.file, std::move(source.kept));
    loaded(picture->sprite);
}

}  // namespace kiro
