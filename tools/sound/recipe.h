#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace sound {

using Words = std::vector<std::string>;

/// One line of a recipe: a sound, when it is heard and how loudly.
struct Layer {
    std::vector<double> offsets;  ///< seconds
    double level = 0;             ///< decibels
    double tempo = 0;             ///< beats a minute
    std::string source;           ///< "synth" or an instrument
    Words arguments;
    Words effects;
};

/// How one clip is made.
struct Recipe {
    std::string name;
    int line = 0;
    std::optional<double> loop;  ///< its length in seconds
    double tempo = 120;
    Words effects;
    std::vector<Layer> layers;
};

/// Reads a bank, whose format assets/README.md describes. A fault throws, naming its line.
std::vector<Recipe> ReadBank(std::istream& text);

/// The number that the whole word stands for, if any.
std::optional<double> ToNumber(const std::string& word);

}  // namespace sound
