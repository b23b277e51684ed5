/*
 * Names the app's colours as compile-time constants, in families of a base, a darker shade and a
 * lighter tint. The kit's controls draw on them through its tones, most of which pair a base as
 * the face with its shade as the rim. Being constexpr, they can go into other constants, as they
 * do in the kit's tones and shadow.
 */
#pragma once

#include "engine/core/color.h"

/// The picture book's colours. assets/palette.txt has the same for the art.
namespace kiro::palette {

// Dark enough to be read on PAPER and SUN, whose tones take it for their symbols. The INK tone is
// built the other way round from the rest: INK_TINT is its face and INK itself the rim. At a
// quarter of full opacity INK is also the shadow of the controls.
inline constexpr engine::Color INK = engine::Color::Hex(0x3C2464);
inline constexpr engine::Color INK_SHADE = engine::Color::Hex(0x2A1850);
inline constexpr engine::Color INK_TINT = engine::Color::Hex(0x664C94);

// The symbol colour of a tone that names none, so a base meant for such a face has to stand out
// against it.
inline constexpr engine::Color PAPER = engine::Color::Hex(0xFFF8EC);
inline constexpr engine::Color PAPER_SHADE = engine::Color::Hex(0xEBDCD2);
inline constexpr engine::Color PAPER_TINT = engine::Color::Hex(0xFFFDF9);

inline constexpr engine::Color SKY = engine::Color::Hex(0xBFE6F5);
inline constexpr engine::Color SKY_SHADE = engine::Color::Hex(0x9CC6EA);
inline constexpr engine::Color SKY_TINT = engine::Color::Hex(0xE2F5FC);

inline constexpr engine::Color SEA = engine::Color::Hex(0x2FA3C7);
inline constexpr engine::Color SEA_SHADE = engine::Color::Hex(0x2B82B5);
inline constexpr engine::Color SEA_TINT = engine::Color::Hex(0x6FC8E0);

inline constexpr engine::Color DEEP = engine::Color::Hex(0x1C5D8C);
inline constexpr engine::Color DEEP_SHADE = engine::Color::Hex(0x1D4474);
inline constexpr engine::Color DEEP_TINT = engine::Color::Hex(0x3C80B0);

// At 60% opacity it dims the screen behind a dialog.
inline constexpr engine::Color NIGHT = engine::Color::Hex(0x1B1740);
inline constexpr engine::Color NIGHT_SHADE = engine::Color::Hex(0x110E2E);
inline constexpr engine::Color NIGHT_TINT = engine::Color::Hex(0x332C68);

inline constexpr engine::Color MEADOW = engine::Color::Hex(0x8CCB5E);
inline constexpr engine::Color MEADOW_SHADE = engine::Color::Hex(0x68AE5A);
inline constexpr engine::Color MEADOW_TINT = engine::Color::Hex(0xB5E082);

inline constexpr engine::Color FOREST = engine::Color::Hex(0x3E9460);
inline constexpr engine::Color FOREST_SHADE = engine::Color::Hex(0x2E735A);
inline constexpr engine::Color FOREST_TINT = engine::Color::Hex(0x62B274);

inline constexpr engine::Color SAND = engine::Color::Hex(0xF5D9A0);
inline constexpr engine::Color SAND_SHADE = engine::Color::Hex(0xE0B888);
inline constexpr engine::Color SAND_TINT = engine::Color::Hex(0xFCECC4);

inline constexpr engine::Color EARTH = engine::Color::Hex(0x9A6846);
inline constexpr engine::Color EARTH_SHADE = engine::Color::Hex(0x784C40);
inline constexpr engine::Color EARTH_TINT = engine::Color::Hex(0xBE8C60);

inline constexpr engine::Color STONE = engine::Color::Hex(0xB8B2BE);
inline constexpr engine::Color STONE_SHADE = engine::Color::Hex(0x938BA6);
inline constexpr engine::Color STONE_TINT = engine::Color::Hex(0xDAD5DE);

// A shade is not a fixed factor of its base: from CORAL to CORAL_SHADE red falls by 33 and green
// by 37, but blue by only 8. A changed base therefore needs its shade and tint chosen anew.
inline constexpr engine::Color CORAL = engine::Color::Hex(0xFF7A6B);
inline constexpr engine::Color CORAL_SHADE = engine::Color::Hex(0xDE5563);
inline constexpr engine::Color CORAL_TINT = engine::Color::Hex(0xFFA894);

inline constexpr engine::Color SUN = engine::Color::Hex(0xFFC845);
inline constexpr engine::Color SUN_SHADE = engine::Color::Hex(0xF0A53E);
inline constexpr engine::Color SUN_TINT = engine::Color::Hex(0xFFE28A);

inline constexpr engine::Color AMBER = engine::Color::Hex(0xF59A3C);
inline constexpr engine::Color AMBER_SHADE = engine::Color::Hex(0xD8743A);
inline constexpr engine::Color AMBER_TINT = engine::Color::Hex(0xFCBC6C);

inline constexpr engine::Color BERRY = engine::Color::Hex(0xB45AC8);
inline constexpr engine::Color BERRY_SHADE = engine::Color::Hex(0x8C42AE);
inline constexpr engine::Color BERRY_TINT = engine::Color::Hex(0xD48EE0);

inline constexpr engine::Color LAGOON = engine::Color::Hex(0x38C7BE);
inline constexpr engine::Color LAGOON_SHADE = engine::Color::Hex(0x28A0AC);
inline constexpr engine::Color LAGOON_TINT = engine::Color::Hex(0x82E2D4);

}  // namespace kiro::palette
