#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sound {

using Words = std::vector<std::string>;

/// One line of a recipe: a sound, when it is heard and how loudly.
struct Layer {
    std::vector<double> offsets;  ///< seconds
    std::vector<double> gains;    ///< decibels, one for each offset
    double level = 0;             ///< decibels
    double tempo = 0;             ///< beats a minute
    std::string source;           ///< "synth" or an instrument
    Words arguments;
    Words effects;
};

/// The range of a figure that a clip is expected to lie within, both ends included.
struct Range {
    double low;
    double high;
    bool Holds(double value) const { return value >= low && value <= high; }
};

/// The ranges of the figures, by name, that a recipe expects its clip to lie within.
using Targets = std::map<std::string, Range>;

/// How one clip is made.
struct Recipe {
    std::string name;
    int line = 0;
    std::optional<double> loop;  ///< its length in seconds
    double tempo = 120;
    Words effects;
    std::vector<Layer> layers;
    /// What real recordings of its thing are like: its line "expect FIGURE LOW..HIGH ...".
    Targets targets;
};

/// Reads a bank, whose format assets/README.md describes. A fault throws, naming its line.
std::vector<Recipe> ReadBank(std::istream& text);

/// The number that the whole word stands for, if any.
std::optional<double> ToNumber(const std::string& word);

}  // namespace sound
