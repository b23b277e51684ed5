#pragma once

#include <optional>

#include "app/widgets/ambient_sound_manager.h"

namespace kiro {

/// Gives a scene its ambient player with all nine loops. It starts with `first`, or silent.
AmbientSoundManager& AddAmbience(engine::Object& scene, std::optional<AMBIENT> first = {});

}  // namespace kiro
