#include "mixer.h"

#include <algorithm>
#include <stdexcept>

#include "instruments.h"
#include "sox.h"

namespace sound {
namespace {

constexpr double evenLoudness = -19;  // decibels
constexpr double highestPeak = -3;
constexpr double silence = -80;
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
    return samples;
}

Samples SingleSound(const Layer& layer) {
    Samples samples =
        WithEffects(layer.source == "synth" ? Synthesise(layer.arguments)
                                            : PlayNotes(layer.source, layer.arguments, layer.tempo),
                    layer.effects);
    SoftenEnds(samples);
    return samples;
}

}  // namespace

Samples MakeClip(const Recipe& recipe) {
    Samples clip;
    for (const Layer& layer : recipe.layers) {
        Samples samples = FillsLoop(layer, recipe) ? SteadySound(layer, *recipe.loop) : SingleSound(layer);
        SetPeak(samples, layer.level);
        for (double offset : layer.offsets) MixInto(clip, samples, SampleCount(offset));
    }

    if (recipe.loop) {
        WrapAround(clip, SampleCount(*recipe.loop));
        clip = LoopWithEffects(clip, recipe.effects);
    } else {
        clip = WithEffects(clip, recipe.effects);
        SoftenEnds(clip);
    }

    SetPeak(clip, highestPeak);
    const float toEven = FromDecibels(evenLoudness) / Loudness(clip);
    Amplify(clip, std::min(std::min(toEven, 1.0f) * FromDecibels(recipe.level), 1.0f));
    return clip;
}

}  // namespace sound
