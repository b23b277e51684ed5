#include "mixer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "filters.h"
#include "instruments.h"
#include "measure.h"
#include "sox.h"

namespace sound {
namespace {

/// Below the -1 dBTP that a clip may reach, for what rounding to 16 bits adds.
constexpr double highestPeak = -1.3;
constexpr double silence = -80;
/// A tablet's speaker plays nothing this low: noise is kept out of it, and all clips out of what is lower.
constexpr double noiseCutoff = 40;  // hertz
constexpr double clipCutoff = 25;
/// Sox clips between effects, so what it is given leaves room for resonance and echoes.
constexpr double effectHeadroom = -18;
constexpr double effectTail = 2;   // seconds
constexpr double loopBlend = 0.5;  // seconds

void SetPeak(Samples& samples, double decibels) {
    const float peak = Peak(samples);
    if (peak < FromDecibels(silence)) throw std::runtime_error("it is silent, or one of its layers is");
    Amplify(samples, FromDecibels(decibels) / peak);
}

/// Only these effects get silence to ring out into; others, such as a fade, count from the true end.
bool RingsOut(const Words& effects) {
    return std::ranges::count(effects, "reverb") > 0;
}

Samples WithEffects(Samples samples, const Words& effects) {
    if (effects.empty()) return samples;
    SetPeak(samples, effectHeadroom);
    if (RingsOut(effects)) {
        SoftenEnds(samples);
        samples.resize(samples.size() + SampleCount(effectTail));
    }
    return ApplyEffects(samples, effects);
}

/// The same for a loop: of three rounds through the effects, the middle one joins up with itself.
Samples LoopWithEffects(const Samples& loop, const Words& effects) {
    if (effects.empty()) return loop;
    Samples rounds;
    for (int round = 0; round < 3; ++round) rounds.insert(rounds.end(), loop.begin(), loop.end());
    rounds = WithEffects(rounds, effects);
    rounds.resize(2 * loop.size() + SampleCount(loopBlend));
    rounds.erase(rounds.begin(), rounds.begin() + std::ssize(loop));
    BlendAround(rounds, loop.size());
    return rounds;
}

bool IsNoise(const Layer& layer) {
    return layer.source == "synth" && std::ranges::any_of(layer.arguments, [](const std::string& word) {
               return word.ends_with("noise");
           });
}

/// Whether a layer is a steady sound, such as wind or a hum, that lasts through the whole loop.
bool FillsLoop(const Layer& layer, const Recipe& recipe) {
    return recipe.loop && layer.source == "synth" && !layer.arguments.empty() &&
           ToNumber(layer.arguments.front()) == recipe.loop;
}

Samples SteadySound(Layer layer, double seconds) {
    layer.arguments.front() = std::to_string(seconds + loopBlend);
    Samples samples = WithEffects(Synthesise(layer.arguments), layer.effects);
    samples.resize(SampleCount(seconds + loopBlend));
    BlendAround(samples, SampleCount(seconds));
    if (IsNoise(layer)) RemoveRumble(samples, noiseCutoff, true);
    return samples;
}

Samples SingleSound(const Layer& layer) {
    Samples samples =
        WithEffects(layer.source == "synth" ? Synthesise(layer.arguments)
                                            : PlayNotes(layer.source, layer.arguments, layer.tempo),
                    layer.effects);
    if (IsNoise(layer)) RemoveRumble(samples, noiseCutoff, false);
    SoftenEnds(samples);
    return samples;
}

}  // namespace

Samples MakeClip(const Recipe& recipe, double loudness) {
    Samples clip;
    for (const Layer& layer : recipe.layers) {
        Samples samples = FillsLoop(layer, recipe) ? SteadySound(layer, *recipe.loop) : SingleSound(layer);
        SetPeak(samples, layer.level);
        for (std::size_t i = 0; i < layer.offsets.size(); ++i) {
            Samples copy = samples;
            Amplify(copy, FromDecibels(layer.gains[i]));
            MixInto(clip, copy, SampleCount(layer.offsets[i]));
        }
    }

    if (recipe.loop) {
        WrapAround(clip, SampleCount(*recipe.loop));
        clip = LoopWithEffects(clip, recipe.effects);
    } else {
        clip = WithEffects(clip, recipe.effects);
        SoftenEnds(clip);
    }

    RemoveRumble(clip, clipCutoff, recipe.loop.has_value());
    if (!recipe.loop) SoftenEnds(clip);
    SetPeak(clip, 0);
    const double gain = loudness - measure::Loudness(clip);
    const double peak = measure::TruePeak(clip) + gain;
    if (peak > highestPeak) {
        throw std::runtime_error(
            fmt::format("at {} LUFS its peaks would reach {:.1f} dBTP: make it less spiky", loudness, peak));
    }
    Amplify(clip, FromDecibels(gain));
    return clip;
}

}  // namespace sound
