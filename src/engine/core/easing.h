#pragma once

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace engine {

enum class Ease {
    LINEAR,
    IN,      ///< starts slowly
    OUT,     ///< ends slowly
    IN_OUT,  ///< both
};

/// The eased fraction at `t`, which is held to 0..1.
inline float Eased(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::IN: return 1 - std::cos(t * PI / 2);
        case Ease::OUT: return std::sin(t * PI / 2);
        case Ease::IN_OUT: return t * t * (3 - 2 * t);
        case Ease::LINEAR: break;
    }
    return t;
}

/// The fractions of a duration for a loop that waits a frame in each round: 0 first, then growing by the
/// frame time while below 1. The end value is the caller's to set.
struct Progress {
    float duration;
    Ease ease = Ease::LINEAR;

    struct Cursor {
        float duration;
        Ease ease;
        float t = 0;

        float operator*() const { return Eased(ease, t); }
        void operator++() { t = duration > 0 ? t + FrameTime() / duration : 1; }
        bool operator==(std::nullptr_t) const { return t >= 1; }
    };

    Cursor begin() const { return {duration, ease}; }
    std::nullptr_t end() const { return nullptr; }
};

}  // namespace engine
