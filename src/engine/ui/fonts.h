#pragma once

#include <memory>
#include <string>

#include "engine/core/service.h"
#include "engine/graphics/sprite.h"

namespace engine {

enum class Face { REGULAR, BOLD, ITALIC, ICONS };

/// Measures letters and keeps their pictures. All lengths are in em, so layout does not depend on the screen.
class Fonts : public Service<Fonts> {
public:
    struct Glyph {
        /// Empty for a blank.
        Sprite picture;
        /// From the pen on the baseline.
        Rect box;
    };

    Fonts();
    ~Fonts();

    /// 0 for a character that neither the face nor a fallback has.
    float Advance(Face face, char32_t character);
    /// Looks for the system fonts of all the letters of a text that the app's own faces lack, at once, so
    /// that measuring them one by one is quick.
    void Prepare(std::u32string_view text);
    /// A character, or an icon by its name, sharp enough for that many pixels to the em.
    const Glyph& GlyphFor(Face face, const std::u32string& text, float pixelsPerEm);

private:
    struct Cache;
    std::unique_ptr<Cache> cache;
};

}  // namespace engine
