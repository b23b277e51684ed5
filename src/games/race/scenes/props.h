#pragma once

#include "app/frame/furniture.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/panel_animator.h"
#include "games/race/players.h"

// What the picture race's screens share.
namespace kiro::race {

struct AnimalLook {
    const char* figure;
    const char* face;
    Backdrop home;
    Tone tone;
};

inline constexpr PerAnimal<AnimalLook> ANIMAL_LOOKS = {{
    {"app/cast/kiro", "app/cast/kiro_face", Backdrop::SEABED, tone::LAGOON},
    {"race/table/elephant", "app/cast/elephant_face", Backdrop::BEACH, tone::BERRY},
    {"race/table/duck", "app/cast/duck_face", Backdrop::MEADOW, tone::SUN},
}};

/// The screens' own motions take a pose on each beat of the slow ones, so that a screen at rest changes the
/// picture on those frames alone.
inline constexpr float POSES_PER_SECOND = 20;
/// What waits (breathing animals, the title, the start button, the cups) moves so gently that it takes half
/// as many, all on the same beats, so that a screen that waits for a touch changes the picture less often.
inline constexpr float WAITING_POSES_PER_SECOND = POSES_PER_SECOND / 2;

enum class Mood { WAITING, CHEERING };

/// The living animal, about 300 units tall times `scale`, standing at `feet` from a point of the parent's
/// box.
Object& AddAnimal(Object& parent, Animal animal, Vec2 anchorPoint, Vec2 feet, float scale,
                  Mood mood = Mood::WAITING);

/// That player's half of the parent's box, turned to face the player.
Object& AddHalf(Object& parent, Orientation player);
/// Where that animal lives, filling a half; hidden at first.
Object& AddHome(Object& half, Animal animal);
/// The chequered line between the halves.
void AddDivider(Object& canvas);

}  // namespace kiro::race
