#pragma once

#include "app/widgets/kit.h"

namespace kiro {

struct HowToStep {
    Sprite picture;
    std::string text;
};

/// A card that explains a game: a row for each step, with a picture for the child and a text to read out.
Object& AddHowToCard(Object& parent, Vec2 position, Vec2 size, const std::vector<HowToStep>& steps);

}  // namespace kiro
