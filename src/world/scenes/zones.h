#pragma once

#include "engine/physics/collider.h"
#include "world/scenes/character.h"
#include "world/scenes/layout.h"

namespace kiro::world {

/// Makes an object's `area` (in its own space) notice Kiro.
void AddTriggerArea(engine::Object& object, engine::Rect area);

/// A new, invisible zone over a stretch of one of the walking lines.
engine::Object& AddZone(engine::Object& scene, layout::Stretch stretch, float line = layout::SURFACE_Y);

/// A zone that calls `action` when Kiro comes into it.
void OnEntering(engine::Object& scene, layout::Stretch stretch, float line, engine::Action action);

/// Joins the two ends of a stretch of the surface line.
void AddRoundTrip(engine::Object& scene, const Character& kiro, layout::Stretch circle);

/// The home world's ambient sound, its grounds, where Kiro swims and skates, and its wrap-around.
void AddZones(engine::Object& scene, const Character& kiro);

}  // namespace kiro::world
