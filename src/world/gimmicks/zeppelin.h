#pragma once

#include "engine/scene/component.h"

namespace kiro::world {

/// The zeppelin: a tap sends it off to the left, and it comes back from the right.
class Zeppelin : public engine::Component {
public:
    void Animate();

private:
    engine::Routine Fly();

    bool isAnimating = false;
};

}  // namespace kiro::world
