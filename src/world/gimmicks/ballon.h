#pragma once

#include "engine/animation/animator.h"

namespace kiro::world {

/// The hot-air balloon: a touch is a gust that speeds its animation up for a while.
class Ballon : public engine::Component {
public:
    /// The animator's speed at rest.
    float baseSpeed = 1;
    engine::Ref<engine::Animator> animator;

private:
    void OnStart() override { animator->speed = baseSpeed; }
    void OnTouch() override;
    engine::Routine Gust();

    engine::RoutineHandle gust;
};

}  // namespace kiro::world
