#pragma once

// What nearly every component of the app uses of the engine, under its short name.

#include "engine/core/chance.h"
#include "engine/core/easing.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace kiro {

using namespace engine;

}  // namespace kiro
