#pragma once

#include "engine/scene/object.h"

namespace kiro::small {

void BuildWakeboardSelect(engine::Object& scene);
/// The scene of every mode; `WakeboardSettings` says which.
void BuildWakeboardRun(engine::Object& scene);

}  // namespace kiro::small
