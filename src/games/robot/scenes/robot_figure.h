#pragma once

#include "games/robot/dizo_zodo_controller.h"
#include "games/robot/level.h"

namespace kiro::robot {

/// The robot on its first field, with its body, probes, figures and book of crystals.
DizoZodoController& AddRobot(engine::Object& scene, const Field& start);

/// A round shadow that keeps to whatever lies below `caster`.
void AddBlobShadow(engine::Object& scene, engine::Object& caster, float radius);

}  // namespace kiro::robot
