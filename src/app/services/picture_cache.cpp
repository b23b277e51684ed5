#include "app/services/picture_cache.h"

#include "engine/core/background.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/texture.h"
#include "engine/net/http.h"

namespace kiro {
namespace {

Result<Sprite> Decode(std::string_view bytes, int longestSide) {
    auto picture = DecodePicture(bytes);
    if (!picture) return Failure{picture.Error()};
    while (std::max(picture->width, picture->height) > longestSide) *picture = picture->Halved();
    return Sprite{Texture::FromPicture(std::move(*picture))};
}

auto StartReading(const PictureSource& source) {
    return Background::Get().Start([source]() -> Result<Sprite> {
        const auto bytes = ReadFile(source.file);
        if (!bytes) return Failure{"File not found: << " + source.file.string() + " >>"};
        return Decode(*bytes, source.longestSide);
    });
}

auto StartDecoding(std::string bytes, int longestSide) {
    return Background::Get().Start(
        [bytes = std::move(bytes), longestSide] { return Decode(bytes, longestSide); });
}

}  // namespace

void KeepPicture(std::string bytes, Path file) {
    Background::Get().RunWhenIdle([bytes = std::move(bytes), file = std::move(file)] {
        if (FileExists(file)) return;
        const auto png =
            bytes.starts_with("\x89PNG") ? Result<std::string>{bytes} : EncodePng(*DecodePicture(bytes));
        if (const auto written = WriteFile(file, *png); !written) LogWarning("{}", written.Error());
    });
}

Path CacheFile(std::string_view folder, std::string_view name) {
    return DataFolder::Get().Resolve(std::string{folder} + SafeFileName(name));
}

Routine LoadPicture(PictureSource source, PictureHandler loaded, ErrorHandler failed) {
    if (!failed) failed = [](const std::string&) {};

    if (source.url.empty() || FileExists(source.file)) {
        const auto reading = StartReading(source);
        while (!*reading) co_await NextFrame{};
        const Result<Sprite>& cached = **reading;
        if (cached) co_return loaded(*cached);
        if (source.url.empty()) co_return failed(cached.Error());
        DeleteFile(source.file);
    }

    WebRequest request = Http::Get().Fetch(source.url);
    do {
        co_await NextFrame{};
    } while (!request.Done());

    Result<Sprite> picture = Failure{request.Error()};
    if (!request.Failed()) {
        const auto decoding = StartDecoding(request.Body(), source.longestSide);
        while (!*decoding) co_await NextFrame{};
        picture = **decoding;
    }
    if (!picture) {
        Log("Download fehlgeschlagen: {}\n{}", picture.Error(), source.url);
        co_return failed(picture.Error());
    }
    if (!source.file.empty()) KeepPicture(request.TakeBody(), source.file);
    loaded(*picture);
}

}  // namespace kiro
