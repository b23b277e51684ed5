#pragma once

#include "engine/animation/animator.h"
#include "games/small/wakeboard/jumper.h"

namespace kiro::small {

/// The elephant's boat, which tows the rider. With two players, a finger on the right half makes it jump.
class ElefantMotor : public Jumper {
public:
    engine::Ref<engine::Animator> _anim;

    void SetCanMove(bool val) override;
    void SetCanJump(bool val) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override { Drive(); }

    bool _gameStarted = false;
};

}  // namespace kiro::small
