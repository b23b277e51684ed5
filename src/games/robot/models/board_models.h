#pragma once

#include "engine/graphics/mesh.h"
#include "games/robot/level.h"

// The board and what stands on it. A thing has its origin in the middle of its field and is turned towards
// +z.
namespace kiro::robot {

/// Every block of the level, with the trees, houses and towers.
engine::Mesh BoardMesh(const Level& level);

engine::Mesh CrystalMesh();
engine::Mesh GoalMesh();
/// The cloth, flying from its origin towards +x.
engine::Mesh FlagMesh();
engine::Mesh CheckpointMesh();
engine::Mesh CheckpointStarMesh();
engine::Mesh SwitchBaseMesh();
engine::Mesh SwitchKnobMesh(engine::Color color);
/// The rails and the posts, which reach `height` down to the carpet.
engine::Mesh BridgeFrameMesh(engine::Color color, float height);
/// The planks, from their origin one field along +z.
engine::Mesh BridgeDeckMesh(engine::Color color);
engine::Mesh JumpPadFrameMesh();
engine::Mesh JumpPadSheetMesh();
engine::Mesh TurbineHousingMesh();
engine::Mesh TurbineRotorMesh();
engine::Mesh PondMesh();
engine::Mesh FishMesh(engine::Color color);

/// The height of the turbine's axle above its field.
inline constexpr float TURBINE_AXLE = 0.5f;

}  // namespace kiro::robot
