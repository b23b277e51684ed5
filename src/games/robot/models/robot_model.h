#pragma once

#include "engine/graphics/mesh.h"

// The robot's pieces. It looks along +z; all but the antenna and the arm have their origin between its
// tracks.
namespace kiro::robot {

engine::Mesh RobotTracksMesh();
engine::Mesh RobotBodyMesh();
/// What glows on the visor, about the middle of the visor.
engine::Mesh RobotFaceMesh();
engine::Mesh RobotAntennaMesh();
/// It reaches forward from its shoulder.
engine::Mesh RobotArmMesh();

}  // namespace kiro::robot
