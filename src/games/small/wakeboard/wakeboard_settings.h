#pragma once

#include "engine/core/lasting.h"

namespace kiro::small {

/// What the select screen has chosen for the next run.
struct WakeboardSettings {
    /// Obstacles of a training track.
    static inline engine::Lasting<int> TrackLength{8};
    static inline engine::Lasting<bool> isMonthly;
    /// A second player makes the elephant jump.
    static inline engine::Lasting<bool> _isMultiplayer;
};

}  // namespace kiro::small
