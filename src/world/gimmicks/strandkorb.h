#pragma once

#include "world/gimmicks/animated_gimmick.h"

namespace kiro::world {

/// The beach chair: a tap rocks it and makes the duck quack.
class Strandkorb : public AnimatedGimmick {
public:
    engine::Ref<engine::Animator> animatorEnte;

    void Animate();

private:
    engine::Routine QuackThenRest();
};

}  // namespace kiro::world
