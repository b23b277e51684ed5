#pragma once

#include <array>

#include "engine/ui/label.h"

namespace kiro::small {

/// Shows the score and the best score, two digits each.
class Satellit : public engine::Component {
public:
    using Digits = std::array<engine::Ref<engine::Object>, 10>;

    /// The tens and the ones.
    Digits ziffernFirst;
    Digits ziffernSecond;
    engine::Ref<engine::Label> highscoreFirst;
    engine::Ref<engine::Label> highscoreSecond;

    /// What is above 99 shows as 99.
    void setValue(int score, int highscore);
};

}  // namespace kiro::small
