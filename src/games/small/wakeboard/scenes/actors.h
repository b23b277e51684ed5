#pragma once

#include "games/small/wakeboard/elefant_motor.h"
#include "games/small/wakeboard/wakeboard_player_controler.h"

namespace kiro::small {

/// Units a second. With `JUMP_SPEED` a jump is nine units long and three high, which leaves more than a
/// second in which to take off before any obstacle.
inline constexpr float TOW_SPEED = 5.5f;
inline constexpr float JUMP_SPEED = 8;

struct Actors {
    WakeboardPlayerControler& rider;
    ElefantMotor& elephant;
};

/// Kiro on his board, the elephant in his boat, and the rope between them.
Actors AddActors(engine::Object& scene);

}  // namespace kiro::small
