#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "packer.h"

namespace art {

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A picture in memory; it starts out transparent.
class Image {
public:
    Image(int width, int height);

    int Width() const { return cairo_image_surface_get_width(surface.get()); }
    int Height() const { return cairo_image_surface_get_height(surface.get()); }
    bool IsBlank() const;

    Painter Paint() { return {cairo_create(surface.get()), cairo_destroy}; }

    /// Draws an SVG document over the whole picture.
    void DrawSvg(const std::string& svg);

    /// Lays another picture over this one, with its edge pixels repeated `extrusion` times around it.
    void Place(const Image& other, int x, int y, int extrusion = 0);
    /// The same with a part of the other picture, whose top left corner goes to `x`, `y`.
    void Place(const Image& other, Box part, int x, int y, int extrusion);

    /// The least box that holds every pixel that is not wholly transparent; empty if there is none.
    Box Opaque() const;
    /// The largest box of pixels that are wholly opaque, which hides what lies behind it; empty if there is
    /// none.
    Box Solid() const;

    /// Red, green, blue and alpha of each pixel, premultiplied, top row first.
    std::vector<std::uint8_t> Rgba() const;

    /// Writes a JPEG if the file's name ends in .jpg or .jpeg, and a PNG otherwise.
    void Save(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
};

}  // namespace art
