#include "atlas.h"

#include <cmath>
#include <fstream>

#include <zstd.h>

#include "fail.h"
#include "packer.h"

namespace art {
namespace {

constexpr int LARGEST_SIDE = 4096;
// Sprites are this far apart, so that a sprite's corner is a whole texel in every density.
constexpr int EXTRUSION = 4;
constexpr int MIPMAP_EXTRUSION = 8;
constexpr int COMPRESSION_LEVEL = 3;
// Places and sizes of the plain atlas are multiples of this, so that they are whole texels in every density.
constexpr int GRID = 4;

int Texels(double exact) {
    return std::max(1L, std::lround(exact));
}

int GridUp(double texels) {
    return GRID * static_cast<int>(std::ceil(texels / GRID));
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

std::filesystem::path AtlasFile(const std::filesystem::path& plain, double density) {
    if (density == 1) return plain;
    std::filesystem::path file = plain;
    return file.replace_filename(fmt::format("{}@{}x.atlas", plain.stem().string(), density));
}

void WriteAtlas(Library& library, const Sheet& sheet, const std::filesystem::path& file,
                const std::vector<double>& densities) {
    bool mipmaps = sheet.Root().attribute("data-mipmaps").as_bool();
    int extrusion = mipmaps ? MIPMAP_EXTRUSION : EXTRUSION;
    for (double density : densities) {
        if (density <= 0 || density * GRID != std::round(density * GRID))
            Fail("a density must be a multiple of 1/{}: {}", GRID, density);
    }

    // The layout is the plain atlas's, scaled, so that a sprite is at the same place in every density.
    // A box leaves room for the sprite rounded up to whole texels in any of them, down to a density of 0.5.
    std::vector<Box> cells;
    for (const Symbol& symbol : sheet.Symbols()) {
        cells.push_back({.width = (GridUp(symbol.width * symbol.resolution + 1) + 2 * extrusion) / GRID,
                         .height = (GridUp(symbol.height * symbol.resolution + 1) + 2 * extrusion) / GRID});
    }
    std::optional<Packing> packing = Pack(cells, LARGEST_SIDE / GRID);
    if (!packing)
        Fail("{0}: the symbols do not fit into {1} x {1} texels", sheet.File().string(), LARGEST_SIDE);

    for (double density : densities) {
        const auto scaled = [&](int cellsLong) {
            return static_cast<int>(std::lround(cellsLong * GRID * density));
        };
        Image texture(scaled(packing->width), scaled(packing->height));
        std::filesystem::path path = AtlasFile(file, density);
        std::ofstream out(path, std::ios::binary);
        out << fmt::format("atlas {} {} {:d} {}\n", texture.Width(), texture.Height(), mipmaps,
                           sheet.Symbols().size());
        int border = static_cast<int>(std::lround(extrusion * density));
        for (std::size_t i = 0; i < sheet.Symbols().size(); ++i) {
            const Symbol& symbol = sheet.Symbols()[i];
            double width = symbol.width * symbol.resolution * density;
            double height = symbol.height * symbol.resolution * density;
            Image sprite = library.Draw(sheet, symbol, {.width = Texels(width), .height = Texels(height)});
            int x = scaled(packing->boxes[i].x) + border;
            int y = scaled(packing->boxes[i].y) + border;
            texture.Place(sprite, x, y, border);
            out << fmt::format("{} {} {} {:.6g} {:.6g} {} {} {} {}\n", symbol.id, x, y, width, height,
                               symbol.width, symbol.height, fmt::join(symbol.pivot, " "),
                               fmt::join(symbol.border, " "));
        }
        if (!(out << Compress(texture.Rgba()) << std::flush)) Fail("{}: cannot be written", path.string());
    }
}

}  // namespace art
