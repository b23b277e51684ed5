#pragma once

#include "engine/graphics/particle_emitter.h"

namespace kiro {

/// Colourful stars that shoot up from the bottom of the parent's box on a canvas, each time it is played.
engine::ParticleEmitter& AddConfetti(engine::Object& parent);

}  // namespace kiro
