#pragma once

#include "engine/scene/component.h"

namespace kiro::world {

/// Marks a signpost. Its boards are bound straight to the menu, which does the jumping.
class Wegweiser : public engine::Component {
public:
    void ToHuette() {}
};

}  // namespace kiro::world
