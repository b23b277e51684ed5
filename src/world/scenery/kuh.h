#pragma once

#include "engine/animation/animator.h"
#include "engine/core/lasting.h"

namespace kiro::world {

/// A cow that starts its animation a little after the cow before it.
class Kuh : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

private:
    // All cows of a scene wake before the first one starts.
    void OnWake() override { delay = 0; }
    void OnStart() override;

    static inline engine::Lasting<float> delay{0};
};

}  // namespace kiro::world
