/*
 * Keeps two rows of pooled tiles reaching ahead of the rider; the still row remembers a position,
 * the flowing one a tile.
 */
#include "games/small/wakeboard/water.h"

#include "engine/core/clock.h"

namespace kiro::small {

using namespace engine;

namespace {

constexpr float TILE_WIDTH = 8;
constexpr float LAID_AHEAD = 16;

}  // namespace

void Water::OnFrame() {
    Owner().localPosition.x -= speed * FrameTime();
}

void WaterGenerator::GenerateWater() {
    waterTiles = {waterTemplate, tileCount, Owner()};
    movingWaterTiles = {movingWaterTemplate, tileCount, Owner()};
}

void WaterGenerator::OnLateFrame() {
    const float horizon = kiro->Position().x + LAID_AHEAD;
    // With the rider at 0, the first frame lays tiles at -7, 1, 9 and 17. If the pool has none to
    // give, lastTilePos stays and the next frame tries again.
    while (lastTilePos < horizon && waterTiles.Place({lastTilePos + TILE_WIDTH, TILE_Y}))
        lastTilePos += TILE_WIDTH;

    if (!lastPlacedMovingWaterTile) {
        lastPlacedMovingWaterTile = movingWaterTiles.Place({FIRST_TILE_X, TILE_Y});
    } else if (const float lastX = lastPlacedMovingWaterTile->Position().x; lastX < horizon) {
        // Measured from where the last tile has drifted to by now, so the row stays joined.
        if (Object* tile = movingWaterTiles.Place({lastX + TILE_WIDTH, TILE_Y}))
            lastPlacedMovingWaterTile = tile;
    }
}

}  // namespace kiro::small
