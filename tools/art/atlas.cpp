#include "atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include <zstd.h>

#include "fail.h"
#include "packer.h"

namespace art {
namespace {

constexpr int LARGEST_SIDE = 4096;
// A graphics card that holds textures of this size holds every density of an atlas, where its symbols allow.
constexpr int LARGEST_TEXTURE = 4096;
// Sprites are this far apart, so that a sprite's corner is a whole texel in every density.
constexpr int EXTRUSION = 4;
constexpr int MIPMAP_EXTRUSION = 8;
constexpr int COMPRESSION_LEVEL = 3;
// Places and sizes of the plain atlas are multiples of this, so that they are whole texels in every density.
constexpr int GRID = 4;
// A sprite keeps at least this many clear texels in each density beside what it shows, so that filtering,
// from a halved copy too, reads there what it would read from the whole sprite.
constexpr int CLEAR_RIM = 3;

int Texels(double exact) {
    return std::max(1L, std::lround(exact));
}

int GridUp(double texels) {
    return GRID * static_cast<int>(std::ceil(texels / GRID));
}

int GridDown(double texels) {
    return GRID * static_cast<int>(std::floor(texels / GRID));
}

std::string Compress(const std::vector<std::uint8_t>& bytes) {
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    std::size_t size =
        ZSTD_compress(frame.data(), frame.size(), bytes.data(), bytes.size(), COMPRESSION_LEVEL);
    if (ZSTD_isError(size)) Fail("cannot compress: {}", ZSTD_getErrorName(size));
    frame.resize(size);
    return frame;
}

/// A symbol drawn in every density, and the part of it that the atlas keeps.
struct Drawn {
    std::vector<Image> images;
    /// The box that a sprite takes in the plain atlas, with room for it rounded up to whole texels in any
    /// density down to 0.5.
    int width = 0;
    int height = 0;
    /// The kept part in the plain atlas's texels from the sprite's top left corner: on the grid, and
    /// reaching the sprite's own sides where what it shows does, or its box is all kept.
    Box kept;
    /// A part that is opaque in every density, filtered too: its left, bottom, right and top in fractions of
    /// the sprite from its bottom left corner; empty where there is none.
    std::array<double, 4> solid{0, 0, 0, 0};
};

/// Where an image's largest opaque box lies, short of what filtering reads from beyond it, in fractions of
/// the image from its bottom left corner: left, bottom, right, top.
std::array<double, 4> SolidFractions(const Image& image) {
    constexpr double FILTERED_TEXELS = 1.5;
    const Box solid = image.Solid();
    const double width = image.Width(), height = image.Height();
    return {(solid.x + FILTERED_TEXELS) / width, (height - solid.y - solid.height + FILTERED_TEXELS) / height,
            (solid.x + solid.width - FILTERED_TEXELS) / width, (height - solid.y - FILTERED_TEXELS) / height};
}

/// Draws a symbol in each density. Transparent texels around what it shows are left out, unless the
/// symbol is a nine-slice, whose border is cut by place, or a texture for meshes, which lay it out whole.
Drawn DrawSymbol(Library& library, const Sheet& sheet, const Symbol& symbol,
                 const std::vector<double>& densities, bool whole) {
    Drawn drawn{.width = GridUp(symbol.width * symbol.resolution + 1),
                .height = GridUp(symbol.height * symbol.resolution + 1)};
    double left = drawn.width, top = drawn.height, right = 0, bottom = 0;
    std::array<double, 4> solid{0, 0, 1, 1};
    for (double density : densities) {
        Image& image = drawn.images.emplace_back(
            library.Draw(sheet, symbol,
                         {.width = Texels(symbol.width * symbol.resolution * density),
                          .height = Texels(symbol.height * symbol.resolution * density)}));
        const Box opaque = image.Opaque();
        left = std::min(left, (opaque.x - CLEAR_RIM) / density);
        top = std::min(top, (opaque.y - CLEAR_RIM) / density);
        right = std::max(right, (opaque.x + opaque.width + CLEAR_RIM) / density);
        bottom = std::max(bottom, (opaque.y + opaque.height + CLEAR_RIM) / density);
        const std::array<double, 4> here = SolidFractions(image);
        solid = {std::max(solid[0], here[0]), std::max(solid[1], here[1]), std::min(solid[2], here[2]),
                 std::min(solid[3], here[3])};
    }
    if (solid[2] > solid[0] && solid[3] > solid[1]) drawn.solid = solid;
    const bool border = std::ranges::any_of(symbol.border, [](double side) { return side != 0; });
    if (whole || border) {
        drawn.kept = {0, 0, drawn.width, drawn.height};
        return drawn;
    }
    drawn.kept.x = std::max(GridDown(left), 0);
    drawn.kept.y = std::max(GridDown(top), 0);
    // A cut short of the sprite's side lies within its drawing in every density; one past it keeps the side.
    const auto far = [](double side, double exact, int box) {
        return GridUp(side) < exact ? GridUp(side) : box;
    };
    drawn.kept.width = far(right, symbol.width * symbol.resolution, drawn.width) - drawn.kept.x;
    drawn.kept.height = far(bottom, symbol.height * symbol.resolution, drawn.height) - drawn.kept.y;
    return drawn;
}

/// Packs the cells into the least area whose every density a card of `LARGEST_TEXTURE` holds, where
/// the largest cell allows that, and otherwise into any that the plain atlas's limit allows.
Packing PackCells(const std::vector<Box>& cells, double densest, const std::filesystem::path& sheet) {
    const int held = static_cast<int>(LARGEST_TEXTURE / densest) / GRID;
    std::optional<Packing> packing = Pack(cells, held);
    if (!packing) packing = Pack(cells, LARGEST_SIDE / GRID);
    if (!packing) Fail("{0}: the symbols do not fit into {1} x {1} texels", sheet.string(), LARGEST_SIDE);
    return *packing;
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
    std::vector<Drawn> drawn;
    std::vector<Box> cells;
    for (const Symbol& symbol : sheet.Symbols()) {
        const Drawn& symbolDrawn = drawn.emplace_back(DrawSymbol(library, sheet, symbol, densities, mipmaps));
        cells.push_back({.width = (symbolDrawn.kept.width + 2 * extrusion) / GRID,
                         .height = (symbolDrawn.kept.height + 2 * extrusion) / GRID});
    }
    const Packing packing = PackCells(cells, std::ranges::max(densities), sheet.File());

    for (std::size_t d = 0; d < densities.size(); ++d) {
        const double density = densities[d];
        const auto scaled = [&](int plainTexels) {
            return static_cast<int>(std::lround(plainTexels * density));
        };
        Image texture(scaled(packing.width * GRID), scaled(packing.height * GRID));
        std::filesystem::path path = AtlasFile(file, density);
        std::ofstream out(path, std::ios::binary);
        out << fmt::format("atlas {} {} {:d} {}\n", texture.Width(), texture.Height(), mipmaps,
                           sheet.Symbols().size());
        int border = scaled(extrusion);
        for (std::size_t i = 0; i < sheet.Symbols().size(); ++i) {
            const Symbol& symbol = sheet.Symbols()[i];
            const Image& sprite = drawn[i].images[d];
            const Box& kept = drawn[i].kept;
            // The kept part in this density's texels, within the drawing, and what is cut off each side.
            const double width = symbol.width * symbol.resolution * density;
            const double height = symbol.height * symbol.resolution * density;
            const bool right = kept.x + kept.width == drawn[i].width;
            const bool bottom = kept.y + kept.height == drawn[i].height;
            const int keptX = scaled(kept.x), keptY = scaled(kept.y);
            const Box part{keptX, keptY, right ? sprite.Width() - keptX : scaled(kept.width),
                           bottom ? sprite.Height() - keptY : scaled(kept.height)};
            const int x = scaled(packing.boxes[i].x * GRID) + border;
            const int y = scaled(packing.boxes[i].y * GRID) + border;
            texture.Place(sprite, part, x, y, border);
            out << fmt::format("{} {} {} {:.6g} {:.6g} {} {} {} {} {} {} {:.6g} {:.6g} {:.5g}\n", symbol.id,
                               x - keptX, y - keptY, width, height, symbol.width, symbol.height,
                               fmt::join(symbol.pivot, " "), fmt::join(symbol.border, " "), keptX, keptY,
                               right ? 0 : width - keptX - part.width,
                               bottom ? 0 : height - keptY - part.height, fmt::join(drawn[i].solid, " "));
        }
        if (!(out << Compress(texture.Rgba()) << std::flush)) Fail("{}: cannot be written", path.string());
    }
}

}  // namespace art
