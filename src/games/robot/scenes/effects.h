#pragma once

#include "engine/graphics/particle_emitter.h"

namespace kiro::robot {

/// How many poses a second the board's endless loops take (crystals, flag, star, fish, rotor, wind, the robot
/// at rest): seen through the camera's perspective they cannot step in whole pixels, so they change the
/// picture on fewer frames, all on the same ones.
inline constexpr float IDLE_POSES_PER_SECOND = 10;

/// A burst of little stars, each time it is played.
engine::ParticleEmitter& AddSparkle(engine::Object& parent, engine::Vec3 position);
/// Streaks of air that blow `length` units along the parent's forward.
void AddWind(engine::Object& parent, float length);
void AddConfetti(engine::Object& scene);

}  // namespace kiro::robot
