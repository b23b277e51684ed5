#pragma once

#include "engine/graphics/particle_emitter.h"

namespace kiro::robot {

/// A burst of little stars, each time it is played.
engine::ParticleEmitter& AddSparkle(engine::Object& parent, engine::Vec3 position);
/// Streaks of air that blow `length` units along the parent's forward.
void AddWind(engine::Object& parent, float length);
void AddConfetti(engine::Object& scene);

}  // namespace kiro::robot
