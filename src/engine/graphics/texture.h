#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Picture;

/// A picture on the graphics card: premultiplied alpha, top row first. It goes there when it is first drawn.
class Texture {
public:
    using Texels = std::vector<std::uint8_t>;

    struct Format {
        bool mipmaps = false;
        /// One byte a texel, which shows as white of that opacity.
        bool coverageOnly = false;
    };

    static std::shared_ptr<Texture> FromPicture(Picture picture, bool mipmaps = false);
    /// An empty texture for a camera or a video to draw into.
    static std::shared_ptr<Texture> Target(IVec2 size);

    /// Without `load` it starts transparent.
    Texture(IVec2 texelCount, Format texelFormat, std::function<Texels()> load = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    IVec2 Size() const { return size; }
    void Write(IVec2 topLeft, IVec2 extent, std::span<const std::uint8_t> texels);
    /// Writes the whole texture when it is next drawn, so that a film's frame that is never shown never
    /// goes to the card. `texels` must last until then or until the next call; an empty span calls it off.
    void WriteWhenDrawn(std::span<const std::uint8_t> texels) {
        pending = texels;
        ++version;
    }
    /// Counts the changes of its texels, so that what was drawn from it can tell whether it is out of date.
    std::uint64_t Version() const { return version; }

    /// The OpenGL names of the texture and of a framebuffer that draws into it. Asking for the framebuffer
    /// counts as a change.
    unsigned Handle();
    unsigned Framebuffer();

    /// Sends the oldest picture that has not been drawn yet to the card, so that they do not all go there at
    /// the moment they scroll into view.
    static void UploadOneAhead();
    /// What all living textures take, or will once they are drawn.
    static std::size_t BytesInUse();

private:
    std::size_t Bytes() const;
    void Create();
    void Upload(IVec2 topLeft, IVec2 extent, std::span<const std::uint8_t> texels);

    IVec2 size;
    Format format;
    std::function<Texels()> loadTexels;
    std::span<const std::uint8_t> pending;
    unsigned handle = 0;
    unsigned framebuffer = 0;
    std::uint64_t version = 0;
};

}  // namespace engine
