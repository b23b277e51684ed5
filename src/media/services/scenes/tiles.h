#pragma once

#include "media/services/film_ui.h"

namespace kiro::media {

inline constexpr Vec2 FILM_TILE_SIZE{560, 422};
/// Between a tile's edge and what is on it.
inline constexpr float TILE_RIM = 14;

/// Gives a tile a box of `size` with a coloured card that can swing. On the card are the picture that plays
/// (top left, of `pictureSize`), the heart in the picture's corner, and the title in the room below. Returns
/// the card.
Object& DressTile(MediaTile& tile, Vec2 size, Vec2 pictureSize);

/// The heart button, at `position` from the card's top left. Returns the filled heart, which is off.
Image& AddHeart(Object& card, Vec2 position, Action like);

/// Makes an object on a canvas a film's tile of `FILM_TILE_SIZE`. Its `gate` is still to be set.
FilmUI& BuildFilmTile(Object& object);

}  // namespace kiro::media
