#pragma once

#include "world/scenes/character.h"

namespace kiro::world {

void AddSkateRamp(engine::Object& scene, const Character& kiro);
/// The boat, and the shell that sends Kiro up to it.
void AddSeaRides(engine::Object& scene);
void AddLift(engine::Object& scene);
void AddRing(engine::Object& scene, const Character& kiro, engine::Action openFilms);
void AddBusStop(engine::Object& scene, const Character& kiro, engine::Action openSpace);

/// All of them.
void AddRides(engine::Object& scene, const Character& kiro, engine::Action openFilms,
              engine::Action openSpace);

}  // namespace kiro::world
