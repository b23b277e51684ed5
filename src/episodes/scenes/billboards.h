#pragma once

#include "engine/scene/object.h"

namespace kiro::episodes {

/// Fills the marked places of the built world: five billboards with their loader, and the Advent decoration.
void HangBillboards(engine::Object& scene);

}  // namespace kiro::episodes
