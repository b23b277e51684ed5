#pragma once

#include "games/robot/dizo_zodo_controller.h"
#include "games/robot/level.h"

namespace kiro::robot {

/// Everything of a level that is in the room: carpet, blocks, the things on them, the camera and the robot.
DizoZodoController& AddBoard(engine::Object& scene, const Level& level, int number);

}  // namespace kiro::robot
