#include "filters.h"

#include <cmath>
#include <numbers>

namespace sound {

void Biquad::Apply(Samples& samples, bool cyclic) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const auto step = [&](double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    };
    if (cyclic) {
        for (float sample : samples) step(sample);
    }
    for (float& sample : samples) sample = static_cast<float>(step(sample));
}

Biquad HighPass(double cutoff) {
    // The bilinear transform of 1 / (1 + s/q + s²), prewarped to the cutoff, mirrored to a high-pass.
    constexpr double q = std::numbers::sqrt2 / 2;
    const double k = std::tan(std::numbers::pi * cutoff / sampleRate);
    const double norm = 1 / (1 + k / q + k * k);
    return {norm, -2 * norm, norm, 2 * (k * k - 1) * norm, (1 - k / q + k * k) * norm};
}

void RemoveRumble(Samples& samples, double cutoff, bool cyclic) {
    // Two equal sections in a row fall by 24 dB an octave, 6 dB down at the cutoff.
    const Biquad section = HighPass(cutoff);
    section.Apply(samples, cyclic);
    section.Apply(samples, cyclic);
}

}  // namespace sound
