#pragma once

#include "engine/scene/object.h"
#include "games/robot/level.h"

namespace kiro::robot {

/// Where the camera's rig stands for one of a level's views.
struct RigPose {
    engine::Vec3 position;
    engine::Vec3 euler;
};

RigPose PoseOf(const Level& level, const Level::View& view);

/// The rig, in the pose of the first view, with the main camera on it.
engine::Object& AddCameraRig(engine::Object& scene, const Level& level);

/// Makes the main camera show the board inside this object's box, whatever the screen's shape.
void FrameBoardIn(engine::Object& box, const Level& level);

}  // namespace kiro::robot
