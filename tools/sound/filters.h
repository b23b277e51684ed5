#pragma once

#include "samples.h"

namespace sound {

/// A second-order filter section, in the direct form that the loudness standard writes its weighting in.
struct Biquad {
    double b0, b1, b2, a1, a2;

    /// Filters in place. A `cyclic` sound is treated as one round of a loop: the filter first runs through
    /// it once to settle, so that its end leads into its beginning as in the next round.
    void Apply(Samples& samples, bool cyclic = false) const;
};

/// A Butterworth high-pass of the second order.
Biquad HighPass(double cutoff);

/// Takes away what lies below `cutoff` (in hertz), DC included, with a fourth-order Butterworth slope.
void RemoveRumble(Samples& samples, double cutoff, bool cyclic);

}  // namespace sound
