#pragma once

#include "app/widgets/kit.h"

namespace kiro::small {

/// The large button that begins a game. It beats like a heart.
Button& AddStartButton(Object& parent, std::string name, Vec2 anchorPoint, Vec2 position,
                       std::string icon = "play_arrow");

}  // namespace kiro::small
