#pragma once

#include "app/navigation/hand_offs.h"

/// The plan of the home world, in world units. West is left. Kiro's feet are on one of the two lines.
namespace kiro::world::layout {

/// A stretch along x.
struct Stretch {
    float west;
    float east;

    constexpr float Length() const { return east - west; }
    constexpr float Centre() const { return (west + east) / 2; }
    constexpr bool Contains(float x) const { return x >= west && x < east; }
};

/// The world is a circle: its two ends are one place, and a jump by its length cannot be seen.
inline constexpr Stretch WORLD{-22, 238};

inline constexpr float SURFACE_Y = -2.25f;
inline constexpr float LOWER_Y = -12.75f;
inline constexpr float SEA_LEVEL_Y = -2.95f;
inline constexpr float CAVE_CEILING_Y = -7.2f;

inline constexpr float CAMERA_HALF_HEIGHT = 5.4f;
/// How far above Kiro's feet the camera looks.
inline constexpr float CAMERA_ABOVE_FEET = 2.25f;

// The surface line, from west to east. The jetties reach out over the sea.
inline constexpr Stretch VILLAGE{WORLD.west, 40};
inline constexpr Stretch MOUNTAIN{40, 57};
inline constexpr Stretch TOWN{57, 119};
inline constexpr Stretch SEA{119, 160};
inline constexpr Stretch WEST_JETTY{119, 125.2f};
inline constexpr Stretch EAST_JETTY{155, 160};
inline constexpr Stretch BEACH{160, 192};
inline constexpr Stretch FIELDS{192, WORLD.east};
/// The town's east end, which the harbour shows too: its art is on a sheet of its own.
inline constexpr Stretch QUAY{108, TOWN.east};

// The lower line: the sea floor lies under the sea and opens into the cave. Rock closes both ends.
inline constexpr Stretch SEA_FLOOR = SEA;
inline constexpr Stretch CAVE{160, 190};

// The rides. The scenery keeps the ground in front of each of them free.
inline constexpr Stretch SKATE_RAMP{72, 82};
inline constexpr float BUS_STOP_X = 88.6f;
/// The ring that Kiro jumps through into the films.
inline constexpr float RING_X = return_x::FILMS;
inline constexpr float SHELL_LIFT_X = 122;
inline constexpr float WEST_BERTH_X = 127.6f;
inline constexpr float EAST_BERTH_X = 152.6f;
inline constexpr float WEST_LANDING_X = 123.5f;
inline constexpr float EAST_LANDING_X = 156.7f;
inline constexpr float LIFT_X = 187.5f;
inline constexpr float LIFT_SHAFT_WIDTH = 3;

/// Sorting orders, from back to front. Each owns the 99 above it, for the parts of what stands there.
namespace order {
inline constexpr int SKY = -1200;
inline constexpr int FAR = -1100;
inline constexpr int MIDDLE = -1000;
inline constexpr int FLYING = -900;
inline constexpr int NEAR = -800;
inline constexpr int WATER = -700;
inline constexpr int GROUND = -600;
inline constexpr int BUILDINGS = -500;
inline constexpr int PROPS = -400;
inline constexpr int TOUCHABLE = -300;
inline constexpr int RIDE_BACK = -200;
inline constexpr int KIRO = 0;
inline constexpr int RIDE_FRONT = 100;
inline constexpr int WAVES = 200;
inline constexpr int FOREGROUND = 300;
}  // namespace order

}  // namespace kiro::world::layout
