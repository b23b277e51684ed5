#pragma once

#include "games/small/wakeboard/jumper.h"

namespace kiro::small {

/// Referees a run: after a fall or the goal, the scene starts again on the same track.
class WakeboardGameManager : public engine::Component {
public:
    engine::Ref<Jumper> player;
    engine::Ref<Jumper> elefant;

    void GameOver();
    void GameFinished();

private:
    void OnFrame() override;

    void RideAgain(float delay);

    bool gameOver = false;
};

}  // namespace kiro::small
