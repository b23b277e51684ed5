#pragma once

#include "episodes/room/aktuelle_sendung_menu.h"
#include "world/scenes/layout.h"

/// The cinema room, in world units. The poster and the screen are at x 0.
namespace kiro::episodes::room {

inline constexpr world::layout::Stretch EXTENT{-14.4f, 17.2f};
inline constexpr float FLOOR_Y = world::layout::SURFACE_Y;
inline constexpr float DOOR_X = -12.4f;
inline constexpr float ARMCHAIR_X = -5.7f;
inline constexpr float PROJECTOR_X = 5.8f;
/// The middle of the picture frames.
inline constexpr Vec2 PICTURE_WALL{12.2f, 2.1f};

/// Drawing orders. Kiro is at 0, and the stills on the screen at 54 and 55.
namespace order {
inline constexpr int WALL = -300;
inline constexpr int FURNITURE = -200;
inline constexpr int SCREEN = 50;
inline constexpr int BEFORE_SCREEN = 60;
inline constexpr int PULLING_KIRO = 70;
inline constexpr int SEATS = 80;
inline constexpr int STILLS = 90;
}  // namespace order

/// Lets a picture be tapped; a drag that begins on it walks Kiro.
Button& AddTap(Object& prop);

/// Walls, floor, curtains, seats and all else that is only looked at.
void AddInterior(Object& scene);
/// The poster, the screen with its stills and switches, and the Kiro who pulls it down.
void AddScreenAndStills(Object& scene, AktuelleSendungMenu& menu);

void Build(Object& scene);

}  // namespace kiro::episodes::room
