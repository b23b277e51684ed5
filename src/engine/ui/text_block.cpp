/*
 * Breaks styled letters into lines and gives each a pen position, with y falling below zero from
 * the block's top. The constructor takes one line at a time off the rest of the text, trims its
 * trailing blanks and places what is left. Once the height leaves no room for a further line, an
 * ellipsis ends the text.
 */
#include "engine/ui/text_block.h"

#include <span>

namespace engine {
namespace {

using Letters = std::span<const Letter>;

/// How far below the middle of a line its baseline lies, in em.
constexpr float BASELINE = 0.34f;

float WidthOf(const Letter& letter) {
    return letter.character == '\n' ? 0 : Fonts::Get().Advance(letter.face, letter.character) * letter.size;
}

float WidthOf(Letters letters) {
    float width = 0;
    for (const Letter& letter : letters) width += WidthOf(letter);
    return width;
}

bool IsBlank(const Letter& letter) {
    return letter.character == ' ' || letter.character == '\n';
}

/// How many letters the first line takes, with the blank that ends it.
std::size_t LineLength(Letters text, float width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].character == '\n') return i + 1;
        used += WidthOf(text[i]);
        // A blank may overflow, as it is trimmed later. With letters of width 1 and a limit of 5,
        // "ab cdef" overflows at "e" and breaks after the blank, at 3. Without a break at least
        // one letter is taken, or the constructor would loop forever.
        if (used > width && !IsBlank(text[i])) return lastBreak > 0 ? lastBreak : std::max<std::size_t>(i, 1);
        if (IsBlank(text[i]) || text[i].character == '-') lastBreak = i + 1;
    }
    return text.size();
}

// If even the ellipsis is too wide, it still stands alone.
void EndWithEllipsis(std::vector<Letter>& line, Letter style, float width) {
    style.character = U'…';
    while (!line.empty() && (IsBlank(line.back()) || WidthOf(line) + WidthOf(style) > width)) line.pop_back();
    line.push_back(style);
}

}  // namespace

TextBlock::TextBlock(const std::vector<Letter>& text, Limits limits) {
    for (Letters rest = text; !rest.empty();) {
        const Letters taken = rest.first(LineLength(rest, limits.width));
        rest = rest.subspan(taken.size());
        const float em = std::ranges::max(taken, {}, &Letter::size).size;
        const float height = em * limits.lineSpacing;

        std::vector<Letter> line(taken.begin(), taken.end());
        while (!line.empty() && IsBlank(line.back())) line.pop_back();
        if (!rest.empty() && !IsBlank(taken.back()) && taken.back().character != '-') cramped = true;
        // Looks one line ahead: with lines of 20 and a limit of 50, the second needs 20 + 40 = 60,
        // so it is the last.
        if (!rest.empty() && size.y + 2 * height > limits.height) {
            EndWithEllipsis(line, taken.back(), limits.width);
            rest = {};
            cramped = true;
        }

        // For now x counts from the point that the lines are aligned on.
        const float width = WidthOf(line);
        Vec2 pen{-width * limits.alignment, -size.y - height / 2 - em * BASELINE};
        for (const Letter& letter : line) {
            if (WidthOf(letter) > 0) letters.push_back({letter, pen});
            pen.x += WidthOf(letter);
        }
        size = {std::max(size.x, width), size.y + height};
    }
    // Only now is the widest line known. Centred in a block of 100, a line of 60 starts at -30 +
    // 50 = 20.
    for (Placed& placed : letters) placed.pen.x += size.x * limits.alignment;
}

}  // namespace engine
