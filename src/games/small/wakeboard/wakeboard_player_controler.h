#pragma once

#include "engine/graphics/particle_emitter.h"
#include "games/small/wakeboard/jumper.h"

namespace kiro::small {

/// Kiro on the board. A finger anywhere makes him jump; with two players, a finger on the left half.
class WakeboardPlayerControler : public Jumper {
public:
    engine::Ref<engine::ParticleEmitter> splashEffect;

    void GameOver() override;
    void LevelFinished() override;
    void EnableSplashEffect(bool enable);

private:
    void OnFrame() override;
    void OnFixedStep() override;

    bool IsRiding() const { return !IsGameOver() && !IsGameFinished(); }
    void LetGo();
};

}  // namespace kiro::small
