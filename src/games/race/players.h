#pragma once

#include <array>

#include "app/services/game_tracking.h"

namespace kiro::race {

/// The two players, as an index. The top one reads the screen upside down.
enum Orientation { BOTTOM, TOP };
inline constexpr std::array BOTH_PLAYERS = {BOTTOM, TOP};
template <class T>
using PerPlayer = std::array<T, BOTH_PLAYERS.size()>;

/// What a player can be, as an index.
enum Animal { KIRO, ELEFANT, ENTE };
inline constexpr std::array ANIMALS = {KIRO, ELEFANT, ENTE};
template <class T>
using PerAnimal = std::array<T, ANIMALS.size()>;

inline constexpr GameTracking TRACKING{"123Spiel"};

constexpr Orientation Opponent(Orientation player) {
    return player == TOP ? BOTTOM : TOP;
}

/// The degrees by which things are turned to face that player.
constexpr float Facing(Orientation player) {
    return player == TOP ? 180 : 0;
}

}  // namespace kiro::race
