#pragma once

#include "app/widgets/kiro_puppet.h"

/// What Kiro does only in his own world.
namespace kiro::world::clips {

// Loops.
engine::Clip Floating(const KiroPuppet& kiro);
engine::Clip Swimming(const KiroPuppet& kiro);
engine::Clip Balancing(const KiroPuppet& kiro);
engine::Clip Skating(const KiroPuppet& kiro);

/// The little hop with which he changes from one way of travelling to another.
engine::Clip Hop(const KiroPuppet& kiro);
/// Flutters his eyelids and waves.
engine::Clip Idle(const KiroPuppet& kiro);
engine::Clip JumpForJoy(const KiroPuppet& kiro);
engine::Clip Handstand(const KiroPuppet& kiro);
engine::Clip PlumpDown(const KiroPuppet& kiro);
engine::Clip Twirl(const KiroPuppet& kiro);

/// Jumps into the ring and rises with it, along `RingRise`.
engine::Clip IntoTheRing(const KiroPuppet& kiro);
engine::Keys<engine::Vec2> RingRise(float unitsPerWorldUnit);

}  // namespace kiro::world::clips
