/*
 * Measures a clip by numbers: how loud it is, how high it peaks, how far it sits off centre, when
 * it starts and how its power spreads over frequency. Loudness filters a copy, so the caller's
 * clip stays as it was. FramePower fills a buffer and hands it to Transform; Spectrum does this
 * once, in its constructor, and its other methods work from the stored power and bin width. Shape
 * is the common ground of LoudestBand and ShapeDistance. Silent or empty clips get fixed answers
 * wherever a logarithm or a division would otherwise break down.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

#include "filters.h"

namespace sound::measure {
namespace {

constexpr double silence = -70;  // LUFS, the standard's absolute gate
// In decibels from the mean loudness of the blocks that passed the absolute gate.
constexpr double relativeGate = -10;

/// The standard's two weighting stages, a shelf for the head and a high-pass, at our sample rate.
Samples KWeighted(Samples samples) {
    // The tangent makes up for the way a digital filter squeezes high frequencies, so the corner
    // lands on the right hertz at this sample rate.
    const double shelf = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate);
    const double shelfQ = 0.7071752369554196;
    const double gain = std::pow(10.0, 3.999843853973347 / 20);
    const double gainB = std::pow(gain, 0.4996667741545416);
    const double a0 = 1 + shelf / shelfQ + shelf * shelf;
    // Three factors for the input, then two for the output fed back, all divided by a0 so that the
    // output's own factor is 1. At 0 Hz both sides sum to the same, so lows pass unchanged; at
    // half the sample rate the ratio is `gain`, about 4 dB.
    const Biquad head{(gain + gainB * shelf / shelfQ + shelf * shelf) / a0, 2 * (shelf * shelf - gain) / a0,
                      (gain - gainB * shelf / shelfQ + shelf * shelf) / a0, 2 * (shelf * shelf - 1) / a0,
                      (1 - shelf / shelfQ + shelf * shelf) / a0};
    const double low = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate);
    const double lowQ = 0.5003270373238773;
    const double b0 = 1 + low / lowQ + low * low;
    // 1, -2, 1 add up to zero, so a constant offset is removed entirely.
    const Biquad rumble{1, -2, 1, 2 * (low * low - 1) / b0, (1 - low / lowQ + low * low) / b0};
    head.Apply(samples);
    rumble.Apply(samples);
    return samples;
}

// A mean square of 0.01 gives -0.691 - 20 = -20.691. Whatever is quieter than the gate comes back
// as exactly -70, which the "<=" in Loudness then drops.
double ToLoudness(double meanSquare) {
    return meanSquare > 0 ? std::max(silence, -0.691 + 10 * std::log10(meanSquare)) : silence;
}

// The caller sees to it that `count` is above 0 and the stretch lies within the samples.
double MeanSquare(const Samples& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double{samples[i]} * samples[i];
    return sum / static_cast<double>(count);
}

}  // namespace

void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t size = values.size();
    // `j` is `i` with its bits in reverse, counted up by carrying from the top bit down: for size
    // 8, i = 1, 2, 3 gives j = 4, 2, 6. The passes below need this order to work in place.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Each pair comes up twice, as (i, j) and as (j, i); the test swaps it once, as a second
        // swap would undo the first.
        if (i < j) std::swap(values[i], values[j]);
    }
    // Each pass joins neighbouring transforms of half the length into one. The two outputs of a
    // pair lie half a turn apart, so one product serves both, once added and once subtracted.
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const auto turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> factor = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto even = values[start + k];
                const auto odd = values[start + k + length / 2] * factor;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                factor *= turn;
            }
        }
    }
}

double Loudness(const Samples& samples) {
    const Samples weighted = KWeighted(samples);
    const std::size_t block = SampleCount(0.4);
    // Blocks of 17640 samples start every 4410, so neighbours share three quarters.
    const std::size_t hop = block / 4;
    if (weighted.empty()) return silence;
    if (weighted.size() <= block) return ToLoudness(MeanSquare(weighted, 0, weighted.size()));

    std::vector<double> blocks;
    // Only whole blocks count: one second of sound gives 7, and a remainder at the end is left
    // out.
    for (std::size_t from = 0; from + block <= weighted.size(); from += hop) {
        blocks.push_back(MeanSquare(weighted, from, block));
    }
    // Averages powers, not decibels, over the blocks above the gate. With none left it gives 0,
    // which ToLoudness turns into -70.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double power : blocks) {
            if (ToLoudness(power) <= gate) continue;
            sum += power;
            ++count;
        }
        return count > 0 ? sum / count : 0.0;
    };
    // Read from the inside out. With half the blocks at -20 and half at -50, the first mean is
    // about -23, the gate becomes -33, and the result is -20: the quiet half no longer pulls it
    // down.
    return ToLoudness(gatedMean(ToLoudness(gatedMean(silence)) + relativeGate));
}

double TruePeak(const Samples& samples) {
    // Windowed sinc interpolation at three points between each pair of samples.
    constexpr int reach = 16;
    constexpr int factor = 4;
    double peak = 0;
    // The samples themselves are phase 0, which the loop below skips: there the sinc would divide
    // zero by zero.
    for (float sample : samples) peak = std::max(peak, std::abs(double{sample}));
    for (int phase = 1; phase < factor; ++phase) {
        std::vector<double> kernel;
        for (int tap = -reach + 1; tap <= reach; ++tap) {
            // Never a whole number, so never 0. It stays within 16 either way, where the window
            // falls to zero.
            const double x = tap - static_cast<double>(phase) / factor;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / reach);
            kernel.push_back(std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * window);
        }
        for (std::size_t i = 0; i < samples.size(); ++i) {
            double sum = 0;
            for (int tap = -reach + 1; tap <= reach; ++tap) {
                const auto at = static_cast<std::ptrdiff_t>(i) + tap;
                // Neighbours beyond either end count as silence; `at` is signed because it can
                // fall below 0.
                if (at >= 0 && at < std::ssize(samples)) sum += samples[at] * kernel[tap + reach - 1];
            }
            peak = std::max(peak, std::abs(sum));
        }
    }
    // -200 stands in for the logarithm of zero. A peak of 0.5 gives about -6.
    return peak > 0 ? 20 * std::log10(peak) : -200;
}

double Offset(const Samples& samples) {
    if (samples.empty()) return 0;
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double Onset(const Samples& samples) {
    const std::size_t window = SampleCount(0.001);
    std::vector<double> levels;
    for (std::size_t from = 0; from + window <= samples.size(); from += window) {
        levels.push_back(MeanSquare(samples, from, window));
    }
    if (levels.empty()) return 0;
    // A hundredth of the power is 20 dB down. The loudest window always passes, so the search
    // below always finds one; in a silent clip the first window does, giving 0.
    const double audible = *std::ranges::max_element(levels) / 100;
    const auto first = std::ranges::find_if(levels, [&](double level) { return level >= audible; });
    return static_cast<double>(first - levels.begin()) * window / sampleRate;
}

std::vector<double> FramePower(const Samples& samples, std::size_t from, std::size_t size, bool windowed) {
    std::vector<std::complex<double>> values(size);
    for (std::size_t i = 0; i < size && from + i < samples.size(); ++i) {
        const double window =
            windowed ? 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / size) : 1;
        values[i] = samples[from + i] * window;
    }
    Transform(values);
    // The input is real, so the upper half of the transform mirrors the lower, and bins 0 to size
    // / 2 hold it all.
    std::vector<double> power(size / 2 + 1);
    for (std::size_t bin = 0; bin < power.size(); ++bin) power[bin] = std::norm(values[bin]);
    return power;
}

Spectrum::Spectrum(const Samples& samples) {
    // Rounds up to a power of two, as Transform needs. One second, 44100 samples, becomes 65536
    // with zeros at the end, and bins about 0.67 Hz wide.
    std::size_t size = 1;
    while (size < samples.size()) size <<= 1;
    binWidth = static_cast<double>(sampleRate) / static_cast<double>(size);
    power = FramePower(samples, 0, size, false);
}

double Spectrum::ShareBelow(double hertz) const {
    const double total = std::accumulate(power.begin(), power.end(), 0.0);
    if (total <= 0) return 0;
    // Counts the bins that start below `hertz`: at 100 Hz and 0.673 Hz a bin, 148.6 rounds up to
    // 149, bins 0 to 148. A frequency past the end takes them all.
    const auto end = std::min(power.size(), static_cast<std::size_t>(std::ceil(hertz / binWidth)));
    return std::accumulate(power.begin(), power.begin() + static_cast<std::ptrdiff_t>(end), 0.0) / total;
}

double Spectrum::Centroid() const {
    double weighted = 0;
    double total = 0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        weighted += power[bin] * static_cast<double>(bin) * binWidth;
        total += power[bin];
    }
    return total > 0 ? weighted / total : 0;
}

std::vector<double> Spectrum::Shape() const {
    constexpr int bands = 21;  // 100 Hz to 10 kHz
    constexpr double floor = -60;
    std::vector<double> levels;
    for (int band = 0; band < bands; ++band) {
        // Three bands to an octave: band 0 is at 100 Hz, band 3 at 200 and band 20 near 10159.
        const double centre = 100 * std::exp2(band / 3.0);
        const auto from = static_cast<std::size_t>(centre * std::exp2(-1 / 6.0) / binWidth);
        // The 1 added gives narrow bands at least one bin in short clips, whose bins are wide; a
        // bin on the border counts in both bands.
        const auto to =
            std::min(power.size(), static_cast<std::size_t>(centre * std::exp2(1 / 6.0) / binWidth) + 1);
        // Keeps the logarithm finite for a band without power.
        double sum = 1e-30;
        for (std::size_t bin = from; bin < to; ++bin) sum += power[bin];
        levels.push_back(10 * std::log10(sum));
    }
    const double loudest = *std::ranges::max_element(levels);
    for (double& level : levels) level = std::max(level, loudest + floor);
    const double mean = std::accumulate(levels.begin(), levels.end(), 0.0) / bands;
    // A louder copy of a clip raises every band and the mean alike, so this leaves the same shape.
    for (double& level : levels) level -= mean;
    return levels;
}

double Spectrum::LoudestBand() const {
    const auto levels = Shape();
    // The first of equal bands wins, so a silent clip, whose shape is flat, gives 100 Hz.
    return 100 * std::exp2(static_cast<double>(std::ranges::max_element(levels) - levels.begin()) / 3);
}

// Both shapes have the same 21 bands, so they compare index by index. A gap of 6 dB in just one
// band gives sqrt(36 / 21), about 1.3.
double ShapeDistance(const Spectrum& a, const Spectrum& b) {
    const auto first = a.Shape();
    const auto second = b.Shape();
    double sum = 0;
    for (std::size_t band = 0; band < first.size(); ++band) {
        sum += (first[band] - second[band]) * (first[band] - second[band]);
    }
    return std::sqrt(sum / static_cast<double>(first.size()));
}

}  // namespace sound::measure
