#pragma once

#include "engine/ui/markup.h"

namespace engine {

/// Letters set in lines, with the block's top left corner at the origin.
struct TextBlock {
    struct Placed {
        Letter letter;
        /// The pen on the baseline.
        Vec2 pen;
    };

    struct Limits {
        /// Lines wrap here.
        float width = INFINITY;
        /// What does not fit ends in an ellipsis; one line always fits.
        float height = INFINITY;
        /// 0 for left, 0.5 for centred and 1 for right.
        float alignment = 0;
        float lineSpacing = 1.25f;
    };

    TextBlock() = default;
    TextBlock(const std::vector<Letter>& text, Limits limits);

    std::vector<Placed> letters;
    Vec2 size;
    /// Whether it lost text or had to break a word.
    bool cramped = false;
};

}  // namespace engine
