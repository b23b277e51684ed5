#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A started routine with the routines that it awaits, and what the innermost of them waits for.
struct RoutineRun {
    RoutineRun(Component& startedOn, Routine routine, bool delayedCall);

    /// Counts this frame's time, and runs on if the wait is over.
    void Advance();
    /// Runs up to the next wait.
    void Resume();
    void Stop();

    Ref<Component> owner;
    Routine outermost;
    Routine::Handle innermost;
    /// A delayed call outlasts its owner's deactivation.
    bool isDelayedCall;

    std::uint64_t waitingSinceFrame = 0;
    float secondsLeft = 0;
    bool waitsForEndOfFrame = false;
    RoutineHandle awaited;

    bool executing = false;
    bool ended = false;
};

}  // namespace engine
