#pragma once

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "media/services/scenes/tiles.h"

namespace kiro::media {

/// Where a wall's tiles stand on a slide, in the holder's world units from the slide's middle, and how much
/// of the holder the wall shows. It knows the tile, so that the compiler can tell whether tiles would
/// overlap.
struct TileGrid {
    static constexpr int COLUMNS = 3;

    /// In canvas units, of which a hundred make a world unit.
    Vec2 tile;
    int rows = 3;
    float topRow = 0;
    float rowDistance = 0;
    float columnDistance = 6;
    /// How much the wall shows below the lowest row and above the highest.
    float below = 0;
    float above = 0;
    /// How much of each neighbouring slide peeps into view, to say that there is more.
    float peeping = 0.7f;

    constexpr float SlideDistance() const { return COLUMNS * columnDistance; }
    /// Between the edges of neighbouring tiles.
    constexpr Vec2 Gap() const {
        return {columnDistance - tile.x / ART_PER_WORLD_UNIT, rowDistance - tile.y / ART_PER_WORLD_UNIT};
    }
    /// The n-th tile's place; rows fill from the top, left to right.
    constexpr Vec2 Place(int n) const {
        return {columnDistance * (n % COLUMNS - COLUMNS / 2),
                topRow - rowDistance * static_cast<float>(n / COLUMNS)};
    }
    /// One slide with its rows, and a little of its neighbours.
    constexpr Rect View() const {
        const float halfWidth = SlideDistance() / 2 + peeping;
        const float halfTile = tile.y / ART_PER_WORLD_UNIT / 2;
        return {{-halfWidth, topRow - rowDistance * static_cast<float>(rows - 1) - halfTile - below},
                {halfWidth, topRow + halfTile + above}};
    }
    constexpr bool TilesApart() const { return Gap().x > 0 && Gap().y > 0; }
};

inline constexpr TileGrid FILM_GRID{
    .tile = FILM_TILE_SIZE, .rows = 3, .topRow = 6, .rowDistance = 4.5f, .below = 0.19f, .above = 0.19f};
inline constexpr TileGrid AUDIO_GRID{
    .tile = {560, 568}, .rows = 2, .topRow = 5, .rowDistance = 6, .below = 0.21f, .above = 0.26f};

static_assert(FILM_GRID.TilesApart(), "the film wall's tiles would overlap");
static_assert(AUDIO_GRID.TilesApart(), "the audio wall's tiles would overlap");

}  // namespace kiro::media
