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
inline constexpr float MIXER_X = -8.5f;
/// The middle of the picture frames, and their size.
inline constexpr Vec2 PICTURE_WALL{11.4f, 2.1f};
inline constexpr float PICTURE_WALL_SCALE = 0.8f;
/// From the mixer to the picture frames: a view at least as wide shows all of it. Any view shows at least
/// as much as this ratio does, from the door to the mixer and past the projector, and more above and below
/// on a narrower screen.
inline constexpr world::layout::Stretch STAGE{-9.7f, 14.2f};
inline constexpr float NARROWEST_VIEW = 1.85f;
/// Above and below the view of a wide screen, what a narrow one shows too.
inline constexpr float TALLEST_VIEW_HALF = 5.4f * NARROWEST_VIEW * 3 / 4;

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
