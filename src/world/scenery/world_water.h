#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene_catalogue.h"

namespace kiro::world {

/// An endless strip of water tiles: one that has drifted out at the left joins the row at its right end.
class WorldWater : public engine::Component {
public:
    static constexpr float TILE_WIDTH = 8;

    /// Builds a tile that drifts to the left by itself.
    engine::Template movingWaterTemplate;
    int tileCount = 8;

    void GenerateWater();

private:
    void OnStart() override { GenerateWater(); }
    void OnLateFrame() override;

    std::vector<engine::Ref<engine::Object>> movingWaterTiles;
    engine::Ref<engine::Object> lastPlacedMovingWaterTile;
};

/// Moves its object steadily.
class Drift : public engine::Component {
public:
    explicit Drift(engine::Vec3 unitsPerSecond) : velocity(unitsPerSecond) {}

private:
    void OnFrame() override;

    engine::Vec3 velocity;
};

}  // namespace kiro::world
