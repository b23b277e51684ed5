/*
 * Lays a row of water tiles and keeps it going by moving those that pass x = 0 to its right end;
 * Drift moves an object at a constant velocity.
 */
#include "world/scenery/world_water.h"

#include "engine/core/clock.h"
#include "engine/scene/stage.h"

namespace kiro::world {

using namespace engine;

void WorldWater::GenerateWater() {
    movingWaterTiles.clear();
    for (int i = 0; i < tileCount; ++i) {
        Object& tile = Stage::Get().Instantiate(movingWaterTemplate, &Owner());
        tile.localPosition = RIGHT * (TILE_WIDTH * static_cast<float>(i));
        lastPlacedMovingWaterTile = movingWaterTiles.emplace_back(tile);
    }
}

void WorldWater::OnLateFrame() {
    for (const Ref<Object>& tile : movingWaterTiles) {
        if (tile->localPosition.x >= 0) continue;
        // Measuring from the right-end tile, not from a fixed x, leaves no gap: with eight tiles,
        // one at -0.1 finds the last at 55.9 and goes to 63.9.
        tile->localPosition = lastPlacedMovingWaterTile->localPosition + RIGHT * TILE_WIDTH;
        lastPlacedMovingWaterTile = tile;
    }
}

void Drift::OnFrame() {
    Owner().localPosition += velocity * FrameTime();
}

}  // namespace kiro::world
