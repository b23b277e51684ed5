/*
 * Turns text into laid-out letters and draws them, and draws single icons by name. Measuring,
 * layout and painting share one cached block, which is set anew when the text, the style or the
 * room changes. The letters pass from the markup reader through font preparation into the block,
 * and glyphs are fetched at painting time for the painter's pixel density.
 */
#include "engine/ui/label.h"

#include "engine/core/text.h"
#include "engine/graphics/painter.h"

namespace engine {

Label::Label(std::string initialText, TextStyle textStyle) : text(std::move(initialText)), style(textStyle) {
    color = style.color;
}

const TextBlock& Label::Block() const {
    constexpr int SHRINK_STEPS = 5;
    constexpr float SHRINK_FACTOR = 0.92f;

    const Vec2 box = Owner().Box().Size();
    const bool shrinks = style.overflow == TextStyle::Overflow::SHRINK;
    // A side without a limit is infinite: no box width means no wrapping, and height limits only
    // text that shrinks.
    const Vec2 room{box.x > 0 ? box.x : INFINITY, shrinks && box.y > 0 ? box.y : INFINITY};
    // Extent, layout and painting may all ask within one frame, so an unchanged request must not
    // lay the text out again.
    if (text == blockText && style == blockStyle && room == blockRoom) return block;
    blockText = text;
    blockStyle = style;
    blockRoom = room;

    std::vector<Letter> letters =
        ReadMarkup(text, {.face = style.bold ? Face::BOLD : Face::REGULAR, .size = style.size}, style.markup);
    std::u32string characters;
    for (const Letter& letter : letters) characters += letter.character;
    Fonts::Get().Prepare(characters);
    // Up to six layouts: at full size, then five times 0.92 smaller, so size 48 ends near 31.6.
    // The last block is returned even if it is still cramped.
    for (int step = 0;; ++step) {
        block = {letters, {room.x, room.y, style.alignment.x, style.lineSpacing}};
        if (!shrinks || !block.cramped || step == SHRINK_STEPS) return block;
        for (Letter& letter : letters) letter.size *= SHRINK_FACTOR;
    }
}

void Label::OnLayout() {
    // The size is changed by the difference and not assigned, because the box may also get height
    // from its anchors.
    if (style.overflow == TextStyle::Overflow::GROW) Owner().size.y += TextSize().y - Owner().Box().Size().y;
}

Rect Label::Extent() const {
    // The same relative point of box and text coincide: in a box 100 wide, text 40 wide at
    // alignment 0.5 starts at 50 - 20 = 30.
    const Vec2 corner = Owner().Box().At(style.alignment) - TextSize() * style.alignment;
    return {corner, corner + TextSize()};
}

std::string Label::PlainText() const {
    std::u32string plain;
    for (const Letter& letter : ReadMarkup(text, {}, style.markup)) plain += letter.character;
    return ToUtf8(plain);
}

void Label::Paint(Painter& painter) const {
    const Rect extent = Extent();
    // Half an em of margin, since glyphs may reach beyond the measured text.
    if (!painter.CanSee(extent.Grown(Vec2{style.size / 2}))) return;
    const Vec2 origin = extent.At(anchor::TOP_LEFT);
    for (const auto& [letter, pen] : Block().letters) {
        const auto& glyph =
            Fonts::Get().GlyphFor(letter.face, {letter.character}, letter.size * painter.PixelsPerUnit());
        // A letter's own colour replaces the label's but is still multiplied by its alpha, so
        // fading the label fades marked-up letters too.
        painter.Picture(
            glyph.picture,
            {origin + pen + glyph.box.min * letter.size, origin + pen + glyph.box.max * letter.size},
            letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
    }
}

void Icon::Paint(Painter& painter) const {
    const Rect box = Owner().Box();
    if (name.empty() || !painter.CanSee(box)) return;
    // An icon fills the em square above its baseline.
    const float em = std::min(box.Size().x, box.Size().y);
    const Vec2 pen = box.Centre() - em / 2;
    const auto& glyph = Fonts::Get().GlyphFor(Face::ICONS, ToUtf32(name), em * painter.PixelsPerUnit());
    painter.Picture(glyph.picture, {pen + glyph.box.min * em, pen + glyph.box.max * em}, color);
}

}  // namespace engine
