#pragma once

#include <string>
#include <vector>

#include "recipe.h"
#include "samples.h"

/// What a clip is like in time and spectrum, measured as the ear takes a thing in, and the ranges of these
/// figures that a recipe expects of its thing.
namespace sound {

struct Figures {
    double bright = 0;    ///< the share of power above 2 kHz, in per cent
    double centre = 0;    ///< hertz, the power-weighted mean frequency
    double band = 0;      ///< hertz, the centre of the loudest third-octave band from 100 Hz to 10 kHz
    double flatness = 0;  ///< from 0 for a pure tone to near 1 for white noise
    double pitch = 0;     ///< hertz, the middle pitch of its voiced moments; 0 if it has none
    double glide = 0;     ///< semitones between its lower and its higher pitches
    double length = 0;    ///< seconds from the first to the last moment within 30 dB of its loudest
    double onsets = 0;    ///< how many times it starts or strikes anew
    double spacing = 0;   ///< seconds, the middle time between two onsets; 0 for a single one
};

Figures MeasureFigures(const Samples& samples);

/// The figure of that name, such as "pitch"; an unknown name throws.
double FigureNamed(const Figures& figures, const std::string& name);

/// "FIGURE LOW..HIGH ...": the ranges that a recipe expects. A fault throws.
Targets ReadTargets(const Words& words);

/// A line for each figure that lies outside its range, naming the figure, its value and its range.
std::vector<std::string> Misses(const Targets& targets, const Figures& figures);

}  // namespace sound
