#pragma once

#include "games/small/asteroids/senso_game_manager.h"

namespace kiro::small {

/// The camera, the stars, the constellation and the five asteroids, all bound to the game.
void AddSpace(Object& scene, SensoGameManager& game);

}  // namespace kiro::small
