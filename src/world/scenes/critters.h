#pragma once

#include "world/scenery/critter.h"

// How the animals and vehicles of the scenery answer a tap. Each motion is relative to the pose in which the
// thing's own animation finds it, and ends there.
namespace kiro::world {

/// Lets `thing` answer a tap with `motion` and the clip `sound` of the bank "world/animals". Its own endless
/// motion, if it has one, pauses meanwhile. The tap lands on `area` of `touched` (of `thing` when left out),
/// which is by default its drawing, grown to a size that a small finger hits.
Critter& AnswersTaps(engine::Object& thing, engine::Clip motion, const std::string& sound = {},
                     std::optional<engine::Rect> area = {}, engine::Object* touched = nullptr);

namespace answer {
/// Up and down again, squashed before and after.
engine::Clip Leap(engine::Object& thing, float height, float seconds = 0.5f);
/// Quickly small, a while so, and slowly back.
engine::Clip Hide(engine::Object& thing, engine::Vec2 hidden, float seconds = 1.6f);
/// To and fro about its middle.
engine::Clip Wobble(engine::Object& thing, float degrees, int swings, float seconds);
/// Sideways and back, twice.
engine::Clip Scuttle(engine::Object& thing, float distance);
/// Long and flat, then tall and thin.
engine::Clip Stretch(engine::Object& thing);
/// Rocks on its wheels and bounces.
engine::Clip Rumble(engine::Object& thing, float height, float seconds);
}  // namespace answer

}  // namespace kiro::world
