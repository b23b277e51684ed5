/*
 * Splits text into letters that each carry their own face, size and colour. A stack holds the open
 * styles: an opening tag pushes a changed copy of the top, a closing tag pops it, and each letter
 * copies the top. What is not accepted as a tag falls through and becomes letters.
 */
#include "engine/ui/markup.h"

#include <charconv>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::size_t LONGEST_TAG = 24;

std::optional<Color> ReadColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    std::uint32_t value = 0;
    // Parsing must reach the end, so a stray character that is not a hex digit rejects the whole
    // colour.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return {};
    // With nine characters the lowest byte is alpha: #ff000080 is red at 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8).WithAlpha((value & 255) / 255.f);
}

/// Applies a tag to the stack of open styles; false if it is none.
bool ApplyTag(std::string_view tag, std::vector<Letter>& styles) {
    if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
        // A closing tag of whatever kind ends the latest style. The plain style at the bottom
        // stays, so the stack is never empty.
        if (styles.size() > 1) styles.pop_back();
        return true;
    }
    const std::string value = Replace(tag.substr(tag.find('=') + 1), "\"", "");
    Letter style = styles.back();
    if (tag == "b" || tag == "i") {
        style.face = tag == "b" ? Face::BOLD : Face::ITALIC;
    } else if (tag.starts_with("color=")) {
        // An unreadable colour still pushes a style, so that its closing tag does not end an outer
        // one.
        if (const auto color = ReadColor(value)) style.color = color;
    } else if (tag.starts_with("size=")) {
        style.size = std::clamp(ParseFloat(value).value_or(style.size), 1.f, 400.f);
    } else {
        return false;
    }
    styles.push_back(style);
    return true;
}

}  // namespace

std::vector<Letter> ReadMarkup(std::string_view text, Letter plain, bool markup) {
    const std::u32string characters = ToUtf32(text);
    std::vector<Letter> styles{plain}, letters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (markup && characters[i] == '<' && i + 1 < characters.size() && characters[i + 1] == '<') {
            // Skips the first of the pair; the second is added below as an ordinary letter.
            ++i;
        } else if (markup && characters[i] == '<') {
            const std::u32string_view ahead = std::u32string_view{characters}.substr(i + 1, LONGEST_TAG);
            const std::size_t length = ahead.find('>');
            if (length != ahead.npos && ApplyTag(ToUtf8(ahead.substr(0, length)), styles)) {
                // Stops on the '>', which the loop then steps over: for "<b>x" at 0, the length is
                // 1 and i becomes 2.
                i += length + 1;
                continue;
            }
        }
        if (characters[i] == '\r') continue;
        letters.push_back(styles.back());
        letters.back().character = characters[i] == '\t' ? ' ' : characters[i];
    }
    return letters;
}

std::string EscapeMarkup(std::string_view text) {
    // Meant for text that is read with markup on; with it off, both signs would show.
    return Replace(text, "<", "<<");
}

}  // namespace engine
