#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/fonts.h"

namespace engine {

struct Letter {
    char32_t character = 0;
    Face face = Face::REGULAR;
    float size = 0;
    std::optional<Color> color;
};

/// The letters of a text with <b>, <i>, <color=#rrggbb> and <size=N>, on top of `plain`. Whatever is not such
/// a tag is text, and "<<" is one "<". Without `markup` every character is text.
std::vector<Letter> ReadMarkup(std::string_view text, Letter plain, bool markup = true);

/// Text from outside, to be set among markup: none of it reads as a tag.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
