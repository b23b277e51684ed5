#pragma once

#include "app/services/game_tracking.h"
#include "engine/ui/canvas.h"

// What the levels and the level select do alike.
namespace kiro::robot {

inline constexpr GameTracking TRACKING{"Dizozodospiel"};

/// Seconds from a press to the next scene; the curtain has closed by then.
inline constexpr float LOAD_DELAY = 0.6f;

/// How long a screen's own curtain takes to open or close.
inline constexpr float CURTAIN_SECONDS = 0.5f;

/// Opens (`hide`) or closes a screen's own curtain.
engine::Routine FadeBlende(engine::Ref<engine::CanvasGroup> Blende, bool hide);

}  // namespace kiro::robot
