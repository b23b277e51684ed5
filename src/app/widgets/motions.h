#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace kiro {

// The small, endless motions that keep the picture alive. Each returns its object, and neighbours are out of
// step with each other. The object moves in whole pixels (`PixelSteps`).

/// Turns and stretches it, and all below it, in steps of a whole pixel, where it stands: for a slow motion of
/// its own, which then changes the picture only a few times a second.
engine::Object& InPixelSteps(engine::Object& object);
/// Plays a clip in a loop.
engine::Object& Repeating(engine::Object& object, engine::Clip clip);
engine::Object& Sway(engine::Object& object, float degrees = 3, float seconds = 4);
engine::Object& Bob(engine::Object& object, engine::Vec2 swing = {0, 0.1f}, float seconds = 3);
/// Clockwise.
engine::Object& Spin(engine::Object& object, float secondsPerTurn);
/// Stretches by those factors and back.
engine::Object& Pulse(engine::Object& object, engine::Vec2 factors = {1.02f, 1.05f}, float seconds = 2.4f);
/// Two hops, and a rest.
engine::Object& Hop(engine::Object& object, float height = 0.25f, float seconds = 3.5f);
engine::Object& Twinkle(engine::Object& object, float seconds = 3);
/// Lights that blink as a marquee's do: held at `first`, then at `then`, switching over through `glow`;
/// between the switches they do not change, so what they light is not drawn again.
engine::Object& Blink(engine::Object& object, float first, float then, float glow);
/// To the right and back, turning round at each end. The object's art faces right.
engine::Object& Patrol(engine::Object& object, float distance, float secondsEachWay);
/// A wide figure of eight.
engine::Object& Roam(engine::Object& object, engine::Vec2 swing, float seconds);

}  // namespace kiro
