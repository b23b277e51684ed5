#include "atlas.h"

#include <cmath>
#include <fstream>

#include <zstd.h>

#include "fail.h"
#include "packer.h"

namespace art {
namespace {

constexpr int LARGEST_SIDE = 4096;
constexpr int EXTRUSION = 2;
constexpr int MIPMAP_EXTRUSION = 8;
constexpr int COMPRESSION_LEVEL = 3;

int Texels(double units, double resolution) {
    return std::max(1L, std::lround(units * resolution));
}

std::string Compress(const std::vector<std::uint8_t>& bytes) {
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    std::size_t size =
        ZSTD_compress(frame.data(), frame.size(), bytes.data(), bytes.size(), COMPRESSION_LEVEL);
    if (ZSTD_isError(size)) Fail("cannot compress: {}", ZSTD_getErrorName(size));
    frame.resize(size);
    return frame;
}

}  // namespace

void WriteAtlas(Library& library, const Sheet& sheet, const std::filesystem::path& file) {
    bool mipmaps = sheet.Root().attribute("data-mipmaps").as_bool();
    int extrusion = mipmaps ? MIPMAP_EXTRUSION : EXTRUSION;

    std::vector<Image> sprites;
    std::vector<Box> boxes;
    for (const Symbol& symbol : sheet.Symbols()) {
        int width = Texels(symbol.width, symbol.resolution);
        int height = Texels(symbol.height, symbol.resolution);
        sprites.push_back(library.Draw(sheet, symbol, {.width = width, .height = height}));
        boxes.push_back({.width = width + 2 * extrusion, .height = height + 2 * extrusion});
    }
    std::optional<Packing> packing = Pack(boxes, LARGEST_SIDE);
    if (!packing)
        Fail("{0}: the symbols do not fit into {1} x {1} texels", sheet.File().string(), LARGEST_SIDE);

    Image texture(packing->width, packing->height);
    std::ofstream out(file, std::ios::binary);
    out << fmt::format("atlas {} {} {:d} {}\n", packing->width, packing->height, mipmaps, sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Symbol& symbol = sheet.Symbols()[i];
        int x = packing->boxes[i].x + extrusion;
        int y = packing->boxes[i].y + extrusion;
        texture.Place(sprites[i], x, y, extrusion);
        out << fmt::format("{} {} {} {} {} {} {} {} {}\n", symbol.id, x, y, sprites[i].Width(),
                           sprites[i].Height(), symbol.width, symbol.height, fmt::join(symbol.pivot, " "),
                           fmt::join(symbol.border, " "));
    }
    if (!(out << Compress(texture.Rgba()) << std::flush)) Fail("{}: cannot be written", file.string());
}

}  // namespace art
