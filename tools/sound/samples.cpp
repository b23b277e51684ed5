/*
 * Works directly on the samples of a clip: levels, mixing, soft ends and the two ways to close a
 * loop. WrapAround adds the overhang on top, for tails that ring on, while BlendAround crossfades,
 * for steady sounds that would swell if added.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sound {

float FromDecibels(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Samples& samples, float factor) {
    for (float& sample : samples) sample *= factor;
}

void MixInto(Samples& mix, const Samples& part, std::size_t position) {
    mix.resize(std::max(mix.size(), position + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[position + i] += part[i];
}

void SoftenEnds(Samples& samples) {
    // About 0.002 of the clip's own peak, so quiet clips are cut no harder than loud ones. A
    // silent clip ends up empty.
    const float inaudible = Peak(samples) * FromDecibels(-54);
    while (!samples.empty() && std::abs(samples.back()) <= inaudible) samples.pop_back();

    // 88 samples in and 529 out; the quarter keeps the two fades apart in a very short clip.
    const std::size_t fadeIn = std::min(SampleCount(0.002), samples.size() / 4);
    const std::size_t fadeOut = std::min(SampleCount(0.012), samples.size() / 4);
    for (std::size_t i = 0; i < fadeIn; ++i) samples[i] *= static_cast<float>(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i) samples.rbegin()[i] *= static_cast<float>(i) / fadeOut;
}

void WrapAround(Samples& samples, std::size_t length) {
    // The remainder lets a long tail go round several times: with length 4, samples 8 and 9 land
    // on 0 and 1.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void BlendAround(Samples& samples, std::size_t length) {
    samples.resize(std::clamp(samples.size(), length, 2 * length));
    const std::size_t overlap = samples.size() - length;
    const auto product = [&](std::size_t a, std::size_t b) {
        return std::inner_product(samples.data() + a, samples.data() + a + overlap, samples.data() + b, 0.0);
    };
    // Two stretches of a hum add up to more than two of noise: the blend keeps the power of either.
    const double power = std::sqrt(product(0, 0) * product(length, length));
    // 1 for equal stretches, near 0 for noise. The lower limit keeps the divisor below from
    // nearing zero: the boost is at most 2.
    const double likeness = power > 0 ? std::max(product(0, length) / power, -0.5) : 0;
    for (std::size_t i = 0; i < overlap; ++i) {
        const double in = static_cast<double>(i) / overlap;
        const double out = 1 - in;
        // Starts as the sample that followed the loop's last one, so the join is smooth.
        const double blend = in * samples[i] + out * samples[length + i];
        samples[i] = static_cast<float>(blend / std::sqrt(in * in + out * out + 2 * likeness * in * out));
    }
    samples.resize(length);
}

}  // namespace sound
