#include "engine/graphics/picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/loaded_library.h"

namespace engine {
namespace {

constexpr int CHANNELS = 4;
constexpr std::uint64_t LONGEST_SIDE = 16384;
constexpr std::uint64_t MOST_PIXELS = 8192 * 4096;
/// A progressive JPEG is decoded scan by scan, each over the whole picture, and the decoder cannot be
/// stopped. Encoders write about ten scans; more, or more than sixteen scans' worth of the largest picture,
/// would keep a core busy for seconds.
constexpr std::uint64_t MOST_SCANS = 64;
constexpr std::uint64_t MOST_SCANNED_PIXELS = 16 * MOST_PIXELS;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

struct Size {
    std::uint64_t width;
    std::uint64_t height;
};

/// The functions of SDL_image. It is opened with the first picture, on whichever thread decodes it: it and
/// the codecs that it needs would cost the start before the first picture a few milliseconds.
struct ImageLibrary {
    const LoadedLibrary library{"libSDL2_image-2.0.so.0", "The picture library SDL2_image is not installed"};
    decltype(&IMG_Init) start = library.Find("IMG_Init");
    decltype(&IMG_LoadPNG_RW) loadPng = library.Find("IMG_LoadPNG_RW");
    decltype(&IMG_LoadJPG_RW) loadJpeg = library.Find("IMG_LoadJPG_RW");
    decltype(&IMG_SavePNG_RW) savePng = library.Find("IMG_SavePNG_RW");
    /// Left to itself, the library would start its codecs on first use, which two threads must not do at
    /// once; the table is made by one.
    int started = start(IMG_INIT_PNG | IMG_INIT_JPG);
};

const ImageLibrary& Codecs() {
    return Loaded<ImageLibrary>();
}

std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

std::optional<Size> PngSize(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR") return {};
    return Size{BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))};
}

/// Walks the segments to the frame header. The decoder would pad a cut-off file, so its end must be there
/// too.
std::optional<Size> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return {};
    std::size_t at = 2;
    while (at + 9 <= bytes.size() && bytes[at] == '\xFF') {
        const unsigned char marker = bytes[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (bytes.find("\xFF\xD9", at) == std::string_view::npos) return {};
            return Size{BigEndian(bytes.substr(at + 7, 2)), BigEndian(bytes.substr(at + 5, 2))};
        }
        // A marker without a length would let the decoder find another header than this walk does.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return {};
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes.substr(at + 2, 2));
    }
    return {};
}

/// How many scans a JPEG file has, or somewhat more: a marker cannot occur in the coded data, but may in a
/// thumbnail or other metadata.
std::uint64_t JpegScans(std::string_view bytes) {
    std::uint64_t scans = 0;
    for (std::size_t at = 0; (at = bytes.find("\xFF\xDA", at)) != std::string_view::npos; at += 2) ++scans;
    return scans;
}

/// A stream that appends to `bytes`. The library's own memory stream cannot grow, and hides that.
Stream AppendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

const std::uint8_t* NearestPixel(const Picture& picture, int x, int y) {
    const std::size_t row = std::clamp(y, 0, picture.height - 1);
    return &picture.rgba[(row * picture.width + std::clamp(x, 0, picture.width - 1)) * CHANNELS];
}

}  // namespace

Picture Picture::Filled(int width, int height, Color color) {
    const auto byte = [](float value) {
        return std::uint8_t(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    const std::array pixel{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * CHANNELS)};
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = pixel[i % CHANNELS];
    return picture;
}

Color Picture::At(int x, int y) const {
    if (rgba.empty()) return CLEAR;
    const std::uint8_t* pixel = NearestPixel(*this, x, y);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Picture Picture::Halved() const {
    Picture half{(width + 1) / 2, (height + 1) / 2};
    half.rgba.reserve(std::size_t(half.width) * half.height * CHANNELS);
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            // Weighted by alpha, so that the colour of what cannot be seen does not bleed in.
            std::array<int, 3> sums{};
            int alpha = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint8_t* pixel = NearestPixel(*this, x + corner % 2, y + corner / 2);
                for (int c = 0; c < 3; ++c) sums[c] += pixel[c] * pixel[3];
                alpha += pixel[3];
            }
            for (const int sum : sums) half.rgba.push_back(alpha ? (sum + alpha / 2) / alpha : 0);
            half.rgba.push_back((alpha + 2) / 4);
        }
    }
    return half;
}

namespace {

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

/// For each of `to` cells, the cells of `from` that it covers, with the share of each. `to` <= `from`.
std::vector<std::vector<std::pair<int, float>>> Covered(int from, int to) {
    const double step = double(from) / to;
    std::vector<std::vector<std::pair<int, float>>> cells(to);
    for (int cell = 0; cell < to; ++cell) {
        const double start = cell * step, end = (cell + 1) * step;
        for (int source = static_cast<int>(start); source < from && source < end; ++source) {
            const double share = std::min<double>(source + 1, end) - std::max<double>(source, start);
            if (share > 0) cells[cell].emplace_back(source, static_cast<float>(share / step));
        }
    }
    return cells;
}

}  // namespace

Picture Picture::Reduced(int newWidth, int newHeight) const {
    newWidth = std::clamp(newWidth, 1, width);
    newHeight = std::clamp(newHeight, 1, height);
    if (newWidth == width && newHeight == height) return *this;
    // Summed with their colour weighted by alpha, so that the colour of what cannot be seen does not bleed
    // in.
    std::vector<float> rows(std::size_t(newWidth) * height * CHANNELS);
    const auto across = Covered(width, newWidth);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            float* sum = &rows[(std::size_t(y) * newWidth + x) * CHANNELS];
            for (const auto& [source, share] : across[x]) {
                const std::uint8_t* pixel = &rgba[(std::size_t(y) * width + source) * CHANNELS];
                for (int c = 0; c < 3; ++c) sum[c] += share * pixel[c] * pixel[3];
                sum[3] += share * pixel[3];
            }
        }
    }
    Picture reduced{newWidth, newHeight};
    reduced.rgba.reserve(std::size_t(newWidth) * newHeight * CHANNELS);
    const auto down = Covered(height, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            std::array<float, CHANNELS> sum{};
            for (const auto& [source, share] : down[y]) {
                const float* row = &rows[(std::size_t(source) * newWidth + x) * CHANNELS];
                for (int c = 0; c < CHANNELS; ++c) sum[c] += share * row[c];
            }
            for (int c = 0; c < 3; ++c) {
                reduced.rgba.push_back(sum[3] > 0 ? Byte(sum[c] / sum[3]) : 0);
            }
            reduced.rgba.push_back(Byte(sum[3]));
        }
    }
    return reduced;
}

Result<Picture> DecodePicture(std::string_view bytes) {
    const auto png = PngSize(bytes);
    const auto size = png ? png : JpegSize(bytes);
    if (!size || !std::in_range<int>(bytes.size())) return Failure{"not a whole PNG or JPEG picture"};
    if (std::max(size->width, size->height) > LONGEST_SIDE || size->width * size->height > MOST_PIXELS) {
        return Failure{fmt::format("a picture of {} x {} is too large", size->width, size->height)};
    }
    if (const std::uint64_t scans = png ? 1 : JpegScans(bytes);
        scans > MOST_SCANS || scans * size->width * size->height > MOST_SCANNED_PIXELS) {
        return Failure{fmt::format("a picture of {} scans would take too long to decode", scans)};
    }

    const ImageLibrary& codecs = Codecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    Surface surface(png ? codecs.loadPng(stream.get()) : codecs.loadJpeg(stream.get()), SDL_FreeSurface);
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return Failure{fmt::format("the picture does not decode: {}", IMG_GetError())};

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return Picture{surface->w, surface->h, {pixels, pixels + surface->pitch * surface->h}};
}

Result<std::string> EncodePng(const Picture& picture) {
    if (picture.rgba.empty() ||
        picture.rgba.size() != std::size_t(picture.width) * picture.height * CHANNELS) {
        return Failure{"there is no picture to encode"};
    }
    const ImageLibrary& codecs = Codecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height,
                              32, picture.width * CHANNELS, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    if (!surface || codecs.savePng(surface.get(), AppendingTo(bytes).get(), 0) != 0) {
        return Failure{fmt::format("the picture does not encode: {}", IMG_GetError())};
    }
    return bytes;
}

}  // namespace engine
