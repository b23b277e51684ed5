#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {

class Texture;

/// Art is measured in canvas units; this many make a world unit.
inline constexpr float ART_PER_WORLD_UNIT = 100;

/// A picture to draw: a piece of packaged art, or a whole texture. Cheap to copy; an empty one draws nothing.
struct Sprite {
    Sprite() = default;
    /// "section/sheet/id". Art that does not exist is a fault, and throws.
    Sprite(const std::string& name);
    Sprite(const char* name) : Sprite(std::string{name}) {}
    Sprite(std::shared_ptr<Texture> whole);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const { return texture == other.texture && uv == other.uv; }
    /// A part of it, given in fractions from the bottom left.
    Sprite Part(Rect fractions) const;

    std::shared_ptr<Texture> texture;
    /// Texture coordinates: `min` at the bottom left corner, `max` at the top right. Swap them to mirror it.
    Rect uv{{0, 1}, {1, 0}};
    /// In canvas units.
    Vec2 size;
    Vec2 pivot{0.5f};
    /// The rim that keeps its size when the sprite is stretched.
    Margins border;
    /// The part of it that its texture holds, in fractions from the bottom left: an atlas leaves out the
    /// transparent texels around what a sprite shows, and only this part is drawn.
    Rect opaque = WHOLE;
    /// A part of it that hides what lies behind it, drawn with full opacity, in fractions from the bottom
    /// left; empty where none is known.
    Rect solid;

    static constexpr Rect WHOLE{{0, 0}, {1, 1}};
    /// Whether some of it is left out of its texture.
    bool Trimmed() const { return opaque != WHOLE; }
};

/// Once a drawn frame: takes the atlases whose density suits the screen, which may have changed its size, and
/// lets those that were not drawn for a while give back their texels. Where the graphics card cannot hold an
/// atlas in that density, it takes the finest that the card holds.
void MatchArtToScreen();
/// Makes the art take no texture with a side longer than this, as a smaller card would; 0 leaves it to the
/// card.
void PretendLargestTextureSide(int texels);

/// Frees the art of which no sprite is left.
void ReleaseUnusedArt();

}  // namespace engine
