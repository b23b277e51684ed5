#pragma once

#include <cstddef>
#include <vector>

namespace sound {

constexpr int sampleRate = 44100;

/// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;

constexpr std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * sampleRate + 0.5);
}

float FromDecibels(double decibels);
float Peak(const Samples& samples);
void Amplify(Samples& samples, float factor);
/// Adds `part` at a position; the mix grows as needed.
void MixInto(Samples& mix, const Samples& part, std::size_t position);
/// Cuts off what is too faint to hear at the end, and fades both ends just enough not to click.
void SoftenEnds(Samples& samples);
/// Shortens a sound to `length` by adding what overhangs to its beginning, as if it were played in a ring.
void WrapAround(Samples& samples, std::size_t length);
/// Shortens a steady sound to `length` by blending from what overhangs into its beginning.
void BlendAround(Samples& samples, std::size_t length);

}  // namespace sound
