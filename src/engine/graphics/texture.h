#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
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
        /// One halving, for flat art that is shown much smaller than it was made.
        bool halfMipmap = false;
        /// One byte a texel, which shows as white of that opacity.
        bool coverageOnly = false;
        /// Drawn into, or filled with a film's or a camera's frames: it has their size, not that of the
        /// screen.
        bool frames = false;
    };

    /// Texels that can be made again from what was packaged, on any thread, perhaps at another size.
    struct Made {
        IVec2 size;
        Format format;
        Texels texels;
    };
    using Maker = std::function<Made()>;

    static std::shared_ptr<Texture> FromPicture(Picture picture, bool mipmaps = false);
    /// An empty texture for a camera or a video to draw into.
    static std::shared_ptr<Texture> Target(IVec2 size);

    /// Without `load` it starts transparent.
    Texture(IVec2 texelCount, Format texelFormat, std::function<Texels()> load = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    IVec2 Size() const { return size; }
    const Format& TexelFormat() const { return format; }

    /// Lets the texture give its texels back when it has not been drawn for a while: when it is next drawn,
    /// `maker` makes them again, off the main loop, and until then it is transparent.
    void MayLetGo(Maker maker);
    /// Makes the texels again with another maker, off the main loop; the old ones are drawn until then.
    void Remake(Maker maker);
    /// When a frame paints with it on or near the screen, whether or not that part of the screen is drawn
    /// again: it is in use, and takes the texels that were made for it meanwhile, which changes its version.
    /// One that let go starts making them again.
    void Painted();
    /// Whether it holds its texels, or will as soon as it is drawn.
    bool Resident() const { return counted; }
    /// Whether its texels are on the card now, rather than being made.
    bool OnCard() const { return handle != 0; }
    /// Starts making the texels that it waits for on another thread, so that they are there, or nearly, when
    /// it is first drawn. One that may let go lets them go when they are not painted for a while, or, where
    /// they were made for the first picture and it did not paint them, after it.
    void MakeAhead();

    void Write(IVec2 topLeft, IVec2 extent, std::span<const std::uint8_t> texels);
    /// Writes the whole texture when it is next drawn, so that a film's frame that is never shown never
    /// goes to the card. `texels` must last until then or until the next call; an empty span calls it off.
    void WriteWhenDrawn(std::span<const std::uint8_t> texels) { WriteWhenDrawn(texels, {0, 0}, size); }
    /// The same for a part of it; the rest keeps its texels.
    void WriteWhenDrawn(std::span<const std::uint8_t> texels, IVec2 topLeft, IVec2 extent) {
        opaque = false;
        pending = texels;
        pendingPlace = {topLeft, extent};
        ++version;
    }
    /// Whether every texel of it hides what lies behind: made from a picture without any transparency, and
    /// not written into since.
    bool Opaque() const { return opaque; }
    /// Counts the changes of its texels, so that what was drawn from it can tell whether it is out of date.
    std::uint64_t Version() const { return version; }

    /// The OpenGL names of the texture and of a framebuffer that draws into it. Asking for the framebuffer
    /// counts as a change.
    unsigned Handle();
    unsigned Framebuffer();

    /// Sends the oldest picture that has not been drawn yet to the card, so that they do not all go there at
    /// the moment they scroll into view; a large one goes a strip a frame.
    static void UploadOneAhead();
    /// Sends a strip of the texels made ahead for a scene built behind the running one to the card, so that
    /// its first frame finds them there and no frame carries a whole atlas.
    static void SendStripsAhead();
    /// What all living textures take, or will once they are drawn.
    static std::size_t BytesInUse();
    /// Bytes of texels that the main loop itself has given the card room for or sent there so far: what goes
    /// there beside the frames does not count.
    static std::size_t BytesSentHere();
    /// Once a drawn frame: textures that may let go and were not drawn for this long do so.
    static void LetGoOfUnused(double seconds);

private:
    class Early;
    class Loading;

    std::size_t Bytes() const;
    void Count(bool resident);
    /// Until it is `drawing`, it makes no mipmaps and counts as never drawn.
    void Create(const Texels& texels, bool drawing = true);
    /// Has `made` put on the card beside the frames, the old texels drawn until then; returns false, and
    /// leaves `made` as it is, where nothing runs beside them.
    bool LoadBeside(Made& made, bool drawing);
    /// Takes the texture that was made beside the frames, once it is done, or at once, waiting for it or
    /// making it here if it was not begun; returns whether it took it.
    bool TakeLoaded(bool now);
    /// Sends the next rows of `inStrips`, about that many bytes, and returns how many it sent.
    std::size_t SendStrip(std::size_t bytes);
    void Destroy();
    /// Returns whether it began making texels beside the main loop.
    bool StartEarly();
    void StartMaking(bool here);
    void TakeMade();
    void Take(Made made, bool drawing = true);
    void Upload(IVec2 topLeft, IVec2 extent, std::span<const std::uint8_t> texels);

    IVec2 size;
    Format format;
    std::function<Texels()> loadTexels;
    std::span<const std::uint8_t> pending;
    /// Where they go: the top left corner and the extent.
    std::pair<IVec2, IVec2> pendingPlace;
    unsigned handle = 0;
    unsigned framebuffer = 0;
    bool counted = false;
    Maker maker;
    /// Filled on the main loop when the maker is done.
    std::shared_ptr<std::optional<Made>> arriving;
    /// Its first texels, being made ahead of its first drawing, which takes them or waits for the rest.
    std::shared_ptr<Early> early;
    /// Being made on the card beside the frames.
    std::shared_ptr<Loading> loading;
    /// On their way to the card, of which the first `rowsSent` rows are there.
    std::optional<Made> inStrips;
    int rowsSent = 0;
    double lastDrawn = 0;
    std::uint64_t paintedInFrame = 0;
    bool drawnBefore = false;
    /// Its texels were started ahead of the first picture.
    bool madeAhead = false;
    std::uint64_t version = 0;
    bool opaque = false;
};

}  // namespace engine
