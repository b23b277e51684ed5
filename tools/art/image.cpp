/*
 * Wraps a cairo surface of premultiplied ARGB pixels: SVG documents and other pictures are painted
 * onto it, and its pixels are then measured, exported or saved. Painting goes through a cairo
 * context made for the purpose, while the measuring methods read the surface's memory through
 * ArgbPixels. Pixels stay premultiplied throughout, except in the copy that Save converts.
 */
#include "image.h"

#include <algorithm>
#include <span>

#include <librsvg/rsvg.h>

#include "fail.h"

namespace art {
namespace {

constexpr int CHANNELS = 4;
constexpr const char* JPEG_QUALITY = "88";
constexpr const char* PNG_COMPRESSION = "3";

template <typename T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// The span borrows the surface's memory, so it must not outlive the surface. The flush completes
// pending drawing before the memory is read. One flat span suffices because rows of 4-byte pixels
// have no padding between them.
std::span<const std::uint32_t> ArgbPixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    std::size_t count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)), count};
}

void Unpremultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += CHANNELS) {
        int alpha = rgba[i + 3];
        // Zero would divide by zero, and at 255 both forms are equal.
        if (alpha == 0 || alpha == 255) continue;
        // Half of alpha is added to round to the nearest: 64 at alpha 128 becomes (16320 + 64) /
        // 128 = 128. A premultiplied colour is at most its alpha, so the result fits a byte.
        for (std::size_t c = i; c < i + 3; ++c) rgba[c] = (rgba[c] * 255 + alpha / 2) / alpha;
    }
}

}  // namespace

Image::Image(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // The sizes are tested as well as the status, since cairo accepts a surface of width or height
    // 0.
    if (width <= 0 || height <= 0 || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        Fail("a picture cannot be {} x {} pixels", width, height);
    }
}

bool Image::IsBlank() const {
    return std::ranges::all_of(ArgbPixels(surface.get()), [](std::uint32_t pixel) { return pixel == 0; });
}

void Image::DrawSvg(const std::string& svg) {
    GError* error = nullptr;
    Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    RsvgRectangle viewport{0, 0, static_cast<double>(Width()), static_cast<double>(Height())};
    // If parsing fails, the handle is null and rendering is skipped, so the error holds the
    // message of whichever step failed.
    if (!handle || !rsvg_handle_render_document(handle.get(), Paint().get(), &viewport, &error)) {
        Fail("cannot draw: {}", error->message);
    }
}

void Image::Place(const Image& other, int x, int y, int extrusion) {
    Place(other, {0, 0, other.Width(), other.Height()}, x, y, extrusion);
}

void Image::Place(const Image& other, Box part, int x, int y, int extrusion) {
    // A surface of just the part makes the padding below repeat the part's own edge, rather than
    // show its neighbours in the other picture.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> piece(
        cairo_surface_create_for_rectangle(other.surface.get(), part.x, part.y, part.width, part.height),
        cairo_surface_destroy);
    Painter painter = Paint();
    cairo_set_source_surface(painter.get(), piece.get(), x, y);
    cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
    // The rectangle grows on all sides while the source stays at x, y: a part of 10 x 6 with an
    // extrusion of 4 fills 18 x 14 pixels from x - 4, y - 4.
    cairo_rectangle(painter.get(), x - extrusion, y - extrusion, part.width + 2 * extrusion,
                    part.height + 2 * extrusion);
    cairo_fill(painter.get());
}

Box Image::Opaque() const {
    const auto pixels = ArgbPixels(surface.get());
    const int width = Width();
    int left = width, top = Height(), right = 0, bottom = 0;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // The top byte is alpha. The right and bottom bounds lie one past the last pixel
            // found, so that differences give sizes.
            if (pixels[static_cast<std::size_t>(y) * width + x] >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
}

Box Image::Solid() const {
    const auto pixels = ArgbPixels(surface.get());
    const int width = Width();
    // Row by row, how far each column is opaque upwards; the largest box ending on a row is found from these
    // heights with a stack of those that still rise.
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
    std::vector<int> rising;
    Box best;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const bool solid = pixels[static_cast<std::size_t>(y) * width + x] >> 24 == 0xFF;
            heights[x] = solid ? heights[x] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // A column that is no lower than this one ends here, and its box reaches back to just
            // after the next lower column on the stack. For heights 2, 3, 1 the third column
            // closes a box of 1 x 3, then one of 2 x 2, which wins with area 4.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((x - left) * height > best.width * best.height)
                    best = {left, y + 1 - height, x - left, height};
            }
            rising.push_back(x);
        }
    }
    return best;
}

std::vector<std::uint8_t> Image::Rgba() const {
    auto pixels = ArgbPixels(surface.get());
    std::vector<std::uint8_t> rgba(pixels.size() * CHANNELS);
    auto out = rgba.begin();
    for (std::uint32_t pixel : pixels) {
        // Shifting the whole 32-bit value gives red, green, blue and alpha in the same order on
        // any byte order of the machine.
        for (int shift : {16, 8, 0, 24}) *out++ = pixel >> shift;
    }
    return rgba;
}

void Image::Save(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> rgba = Rgba();
    Unpremultiply(rgba);
    // The pixbuf wants colours that are not premultiplied. It uses the vector's memory without
    // copying it, so the vector is declared first and thus outlives it.
    Owned<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(rgba.data(), GDK_COLORSPACE_RGB, true, 8, Width(),
                                                     Height(), Width() * CHANNELS, nullptr, nullptr),
                            g_object_unref);
    GError* error = nullptr;
    bool isJpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    bool saved =
        isJpeg ? gdk_pixbuf_save(pixbuf.get(), file.c_str(), "jpeg", &error, "quality", JPEG_QUALITY, nullptr)
               : gdk_pixbuf_save(pixbuf.get(), file.c_str(), "png", &error, "compression", PNG_COMPRESSION,
                                 nullptr);
    if (!saved) Fail("{}: {}", file.string(), error->message);
}

}  // namespace art
