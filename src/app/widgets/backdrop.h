#pragma once

#include "engine/scene/object.h"

namespace kiro {

enum class Backdrop { MEADOW, BEACH, SEABED, LOUNGE };

/// Fills a canvas with a place in which something always moves a little, for a menu to stand in front of.
engine::Object& AddBackdrop(engine::Object& canvas, Backdrop place);

}  // namespace kiro
