#include "figures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "measure.h"

namespace sound {
namespace {

constexpr double bright = 2000;  // hertz: what a small speaker plays well lies above it
constexpr double lowestPitch = 60;
constexpr double highestPitch = 2500;
/// How far below the loudest moment a moment still counts as part of the sound, as a power ratio.
constexpr double activeFloor = 1e-3;  // 30 dB
constexpr double voicedFloor = 1e-2;  // 20 dB

/// The power of each stretch of `window` samples, one after the other.
std::vector<double> Envelope(const Samples& samples, std::size_t window) {
    std::vector<double> powers;
    for (std::size_t from = 0; from + window <= samples.size(); from += window) {
        double sum = 0;
        for (std::size_t i = from; i < from + window; ++i) sum += double{samples[i]} * samples[i];
        powers.push_back(sum / static_cast<double>(window));
    }
    return powers;
}

double Loudest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

double Middle(std::vector<double> values, double share = 0.5) {
    if (values.empty()) return 0;
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

double Flatness(const Samples& clip) {
    // The ratio of the geometric to the arithmetic mean of the power from 100 Hz to 10 kHz, in each frame
    // of 46 ms; the mean of the frames, each counting as much as its power, as the loudest moments dominate
    // what is heard.
    constexpr std::size_t size = 2048;
    const double binWidth = static_cast<double>(sampleRate) / size;
    const auto first = static_cast<std::size_t>(100 / binWidth);
    const auto last = static_cast<std::size_t>(10000 / binWidth);
    // The first frame is centred on the clip's start, so that a tick there is not lost under the window's
    // edge.
    Samples samples(size / 2);
    samples.insert(samples.end(), clip.begin(), clip.end());
    double weighted = 0;
    double total = 0;
    for (std::size_t from = 0; from + size / 2 < samples.size(); from += size / 2) {
        const auto power = measure::FramePower(samples, from, size, true);
        const double mean = std::accumulate(power.begin() + first, power.begin() + last, 0.0) /
                            static_cast<double>(last - first);
        if (mean <= 0) continue;
        double logs = 0;
        for (std::size_t bin = first; bin < last; ++bin) logs += std::log(power[bin] + mean * 1e-12);
        weighted += std::exp(logs / static_cast<double>(last - first));  // its flatness times its power
        total += mean;
    }
    return total > 0 ? weighted / total : 0;
}

/// The pitches of the voiced frames, by the normalised difference of each frame with itself a period on.
std::vector<double> Pitches(const Samples& samples) {
    constexpr std::size_t window = 1024;
    constexpr std::size_t hop = 882;
    constexpr std::size_t size = 2048;
    constexpr double threshold = 0.3;
    const auto shortest = static_cast<std::size_t>(sampleRate / highestPitch);
    const auto longest = static_cast<std::size_t>(sampleRate / lowestPitch);

    std::vector<double> squares(samples.size() + 1);
    for (std::size_t i = 0; i < samples.size(); ++i)
        squares[i + 1] = squares[i] + double{samples[i]} * samples[i];
    const auto energy = [&](std::size_t from) {
        const std::size_t to = std::min(from + window, samples.size());
        return from < to ? squares[to] - squares[from] : 0.0;
    };
    double loudest = 0;
    for (std::size_t from = 0; from + window + longest <= samples.size(); from += hop) {
        loudest = std::max(loudest, energy(from));
    }

    std::vector<double> pitches;
    for (std::size_t from = 0; from + window + longest <= samples.size(); from += hop) {
        if (energy(from) < loudest * voicedFloor || energy(from) <= 0) continue;
        // The correlation of the frame with what follows it, at every lag, by way of the spectrum.
        std::vector<std::complex<double>> frame(size), reach(size);
        for (std::size_t i = 0; i < window; ++i) frame[i] = samples[from + i];
        for (std::size_t i = 0; i < window + longest; ++i) reach[i] = samples[from + i];
        measure::Transform(frame);
        measure::Transform(reach);
        for (std::size_t i = 0; i < size; ++i) reach[i] = std::conj(reach[i] * std::conj(frame[i]));
        measure::Transform(
            reach);  // the conjugate of the transform of a conjugate: the inverse, times the size

        double sum = 0;
        std::size_t found = 0;
        std::vector<double> normalised(longest + 1, 1);
        for (std::size_t lag = 1; lag <= longest; ++lag) {
            const double correlation = reach[lag].real() / size;
            const double difference = energy(from) + energy(from + lag) - 2 * correlation;
            sum += difference;
            normalised[lag] = sum > 0 ? difference * static_cast<double>(lag) / sum : 1;
        }
        for (std::size_t lag = shortest; lag < longest && !found; ++lag) {
            if (normalised[lag] >= threshold) continue;
            while (lag + 1 < longest && normalised[lag + 1] < normalised[lag]) ++lag;
            found = lag;
        }
        if (!found) continue;
        // Between the three differences around the least, a parabola finds the period more finely.
        const double before = normalised[found - 1], at = normalised[found], after = normalised[found + 1];
        const double bend = before - 2 * at + after;
        const double shift = bend > 0 ? 0.5 * (before - after) / bend : 0;
        pitches.push_back(sampleRate / (static_cast<double>(found) + shift));
    }
    return pitches;
}

}  // namespace

Figures MeasureFigures(const Samples& samples) {
    const measure::Spectrum spectrum(samples);
    Figures figures{.bright = 100 * spectrum.ShareAbove(bright),
                    .centre = spectrum.Centroid(),
                    .band = spectrum.LoudestBand(),
                    .flatness = Flatness(samples)};

    // Pitch and glide count only where most of its frames are voiced, not a hiss with a tonal moment.
    const auto pitches = Pitches(samples);
    if (pitches.size() >= 3) {
        figures.pitch = Middle(pitches);
        figures.glide = 12 * std::log2(Middle(pitches, 0.9) / Middle(pitches, 0.1));
    }

    const auto tens = Envelope(samples, SampleCount(0.01));
    const double loudest = Loudest(tens);
    const auto active = [&](double power) { return power > 0 && power >= loudest * activeFloor; };
    const auto first = std::ranges::find_if(tens, active);
    const auto last = std::ranges::find_if(tens.rbegin(), tens.rend(), active);
    if (first != tens.end())
        figures.length = 0.01 * static_cast<double>(tens.rend() - last - (first - tens.begin()));

    // An onset: 5 ms at least 8 dB above the mean of the 20 ms before, and no more than 30 dB under the
    // loudest 5 ms; at most one in 30 ms.
    constexpr double step = 0.005;
    constexpr int before = 4;
    constexpr int apart = 6;
    const auto fives = Envelope(samples, SampleCount(step));
    const double loudestFive = Loudest(fives);
    std::vector<double> times;
    int lastOnset = -apart;
    for (int i = 0; i < std::ssize(fives); ++i) {
        double earlier = 0;
        for (int j = std::max(0, i - before); j < i; ++j) earlier += fives[j] / before;
        if (fives[i] <= 0 || fives[i] < loudestFive * activeFloor || fives[i] < earlier * 6.3 ||
            i - lastOnset < apart)
            continue;
        times.push_back(i * step);
        lastOnset = i;
    }
    figures.onsets = static_cast<double>(times.size());
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    figures.spacing = Middle(gaps);
    return figures;
}

double FigureNamed(const Figures& figures, const std::string& name) {
    static const std::map<std::string, double Figures::*> members = {
        {"bright", &Figures::bright},     {"centre", &Figures::centre}, {"band", &Figures::band},
        {"flatness", &Figures::flatness}, {"pitch", &Figures::pitch},   {"glide", &Figures::glide},
        {"length", &Figures::length},     {"onsets", &Figures::onsets}, {"spacing", &Figures::spacing},
    };
    const auto found = members.find(name);
    if (found == members.end()) throw std::runtime_error("there is no figure \"" + name + "\"");
    return figures.*(found->second);
}

Targets ReadTargets(const Words& words) {
    if (words.empty() || words.size() % 2 != 0)
        throw std::runtime_error("write \"expect FIGURE LOW..HIGH ...\"");
    Targets targets;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        FigureNamed({}, words[i]);
        const auto dots = words[i + 1].find("..");
        const auto low = ToNumber(words[i + 1].substr(0, dots));
        const auto high = dots == std::string::npos ? std::nullopt : ToNumber(words[i + 1].substr(dots + 2));
        if (!low || !high || *low > *high)
            throw std::runtime_error("\"" + words[i + 1] + "\" is no range LOW..HIGH");
        if (!targets.emplace(words[i], Range{*low, *high}).second)
            throw std::runtime_error("a second range for " + words[i]);
    }
    return targets;
}

std::vector<std::string> Misses(const Targets& targets, const Figures& figures) {
    std::vector<std::string> misses;
    for (const auto& [name, range] : targets) {
        const double value = FigureNamed(figures, name);
        if (!range.Holds(value))
            misses.push_back(
                fmt::format("{} {:.3g} lies outside {:g}..{:g}", name, value, range.low, range.high));
    }
    return misses;
}

}  // namespace sound
