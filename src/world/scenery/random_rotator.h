#pragma once

#include "engine/scene/component.h"

namespace kiro::world {

/// Sets the rigid body on its object tumbling about a random axis.
class RandomRotator : public engine::Component {
public:
    /// The fastest it may turn, in radians a second.
    float tumble = 1;

private:
    void OnStart() override;
};

}  // namespace kiro::world
