#pragma once

#include <vector>

#include "engine/core/chance.h"
#include "engine/core/clock.h"

// A track is a row of slots with one obstacle id each.
namespace kiro::small {

/// The obstacle that comes at least at every third of a track. Lower ids are ordinary obstacles; higher ones
/// are follow-ups, which come right after it and nowhere else.
inline constexpr int FORCED_OBSTACLE = 14;
inline constexpr int FIRST_FOLLOW_UP = FORCED_OBSTACLE + 1;
inline constexpr int MONTHLY_TRACK_LENGTH = 24;

inline constexpr float OBSTACLE_Y = -2.29f;
inline constexpr float ELEPHANT_OBSTACLE_Y = -2.79f;

/// The x of a slot. The goal stands in the slot after the last.
constexpr float SlotX(int slot) {
    return 20.f * static_cast<float>(slot) + 13.5f;
}

/// The x of an obstacle in its slot: a follow-up stands nearer to what it follows.
constexpr float ObstacleX(int slot, int id) {
    return SlotX(slot) - (id >= FIRST_FOLLOW_UP ? 6 : 0);
}

constexpr int MonthlySeed(engine::DateTime date) {
    return (date.month + date.year) * 2;
}

/// The ids of a track of `length` slots, for a scene with `templateCount` kinds of obstacle.
std::vector<int> DrawTrack(int length, int templateCount, engine::Random& random);

}  // namespace kiro::small
