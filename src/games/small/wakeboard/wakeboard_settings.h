#pragma once

#include "engine/core/static.h"

namespace kiro::small {

/// What the select screen has chosen for the next run.
struct WakeboardSettings {
    /// Obstacles of a training track.
    static inline engine::Static<int> TrackLength{8};
    static inline engine::Static<bool> isMonthly;
    /// A second player makes the elephant jump.
    static inline engine::Static<bool> _isMultiplayer;
};

}  // namespace kiro::small
