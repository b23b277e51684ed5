#pragma once

#include "world/scenes/world_set.h"

namespace kiro::world {

/// The sky and the distance, in layers that move more slowly than the ground as `kiro` goes by.
void AddDistance(engine::Object& scene, engine::Object& kiro);
/// The land and the water under everything else.
void AddTerrain(const WorldSet& set);
/// The balloon, the zeppelin and the aeroplane.
void AddAircraft(const WorldSet& set);

// The regions, from west to east, and the two below.
void AddVillage(const WorldSet& set);
void AddPasture(const WorldSet& set);
void AddMountain(const WorldSet& set);
void AddTown(const WorldSet& set);
void AddHarbour(const WorldSet& set);
void AddBeach(const WorldSet& set);
void AddFields(const WorldSet& set);
void AddSeaFloor(const WorldSet& set);
void AddCave(const WorldSet& set);

/// The village's ways into the sections.
void AddVillageEntries(const WorldSet& set);
void AddSignposts(const WorldSet& set);
void AddEggHunt(const WorldSet& set);

}  // namespace kiro::world
