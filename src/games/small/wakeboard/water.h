#pragma once

#include "app/widgets/object_pool.h"

namespace kiro::small {

/// Lets its object flow to the left.
class Water : public engine::Component {
public:
    float speed = 1;

private:
    void OnFrame() override;
};

/// Lays two endless rows of water tiles, a still one and a flowing one, ahead of the rider.
class WaterGenerator : public engine::Component {
public:
    static constexpr float TILE_Y = -4.22f;

    engine::Ref<engine::Object> kiro;
    engine::Template waterTemplate;
    engine::Template movingWaterTemplate;
    int tileCount = 8;

    void GenerateWater();

private:
    static constexpr float FIRST_TILE_X = -15;

    void OnStart() override { GenerateWater(); }
    void OnLateFrame() override;

    ObjectPool waterTiles;
    ObjectPool movingWaterTiles;
    float lastTilePos = FIRST_TILE_X;
    engine::Ref<engine::Object> lastPlacedMovingWaterTile;
};

}  // namespace kiro::small
