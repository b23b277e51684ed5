/*
 * Turns the text of a bank into recipes, one line at a time. AddLine tells a heading from an
 * indented line, which adds a layer or the targets to the latest recipe, so a heading has to come
 * before its layers. Line splits the text and hands out words from the front, and ReadHeading and
 * ReadLayer take them until their settings are used up. ReadLayer also works out every moment at
 * which its sound is heard, so whoever uses a layer needs no repeat or scatter rules. Faults are
 * thrown without a place, and ReadBank puts the line number in front.
 */
#include "recipe.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "figures.h"

namespace sound {
namespace {

/// The words of a line, taken from the front; those after a "|" are kept apart.
struct Line {
    explicit Line(const std::string& text) {
        std::istringstream stream(text);
        Words* list = &words;
        // A word that begins with "#" ends the line as a comment; a "#" inside a word, as in
        // "c#4", is kept.
        for (std::string word; stream >> word && !word.starts_with('#');) {
            if (word == "|") {
                list = &effects;
            } else {
                list->push_back(word);
            }
        }
    }

    std::string Take() {
        if (words.empty()) throw std::runtime_error("the line ends too early");
        std::string word = words.front();
        words.erase(words.begin());
        return word;
    }
    bool Accept(const std::string& word) {
        // Take runs only on a match, so a word that does not match stays for the next test. Words
        // from the stream are never empty, so the last part is true and is there to remove the
        // word.
        return !words.empty() && words.front() == word && !Take().empty();
    }
    bool HasNumber() const { return !words.empty() && ToNumber(words.front()); }
    double TakeNumber() {
        if (!HasNumber()) throw std::runtime_error("a number is missing");
        return *ToNumber(Take());
    }
    double TakePositive() {
        const double number = TakeNumber();
        if (number <= 0) throw std::runtime_error("a length, count or tempo must be above 0");
        return number;
    }

    Words words;
    Words effects;
};

// The line is a copy, as taking words uses it up.
Recipe ReadHeading(Line line, int number) {
    Recipe recipe{.name = line.Take(), .line = number, .effects = line.effects};
    if (!recipe.name.ends_with(':'))
        throw std::runtime_error("a clip begins with \"name:\"; indent its layers");
    recipe.name.pop_back();
    while (!line.words.empty()) {
        if (line.Accept("loop")) {
            recipe.loop = line.TakePositive();
        } else if (line.Accept("tempo")) {
            recipe.tempo = line.TakePositive();
        } else if (line.Accept("level")) {
            throw std::runtime_error("a clip is as loud as its kind, in the table of levels");
        } else {
            throw std::runtime_error("a clip has no setting \"" + line.Take() + "\"");
        }
    }
    return recipe;
}

/// Irregular times within a span, each with a level that falls by up to 14 dB, the later the softer on
/// the whole: grains of sand, droplets after a splash, the pops of popcorn. The same in every run.
std::vector<std::pair<double, double>> Scatter(int count, double span) {
    // The engine's draws are fixed by the standard, so every build scatters alike; nearby seeds draw apart.
    std::mt19937 draws(static_cast<std::uint32_t>(count) * 1000003u + static_cast<std::uint32_t>(span * 1e6));
    // Dividing by 2 to the 32nd gives 0 up to, but never reaching, 1. The library's distributions
    // are avoided because each implementation may draw differently.
    const auto chance = [&] { return static_cast<double>(draws()) / 4294967296.0; };
    std::vector<std::pair<double, double>> moments;
    for (int i = 0; i < count; ++i) {
        // The first one falls at 0, so that the sound starts on time.
        const double at = i == 0 ? 0 : span * chance();
        // Halfway through the span with a chance of 0.5, this is -4 - 3 = -7 dB.
        moments.emplace_back(at, -8 * at / span - 6 * chance());
    }
    std::ranges::sort(moments);
    return moments;
}

// Settings may come in any order, but before the source: the first word that is no setting becomes
// the source and ends the loop. What follows it is left as arguments, even if it reads like a
// setting.
Layer ReadLayer(Line line, double tempo) {
    Layer layer{.tempo = tempo, .effects = line.effects};
    std::vector<double> starts;
    double times = 1;
    double interval = 0;
    std::vector<std::pair<double, double>> moments = {{0, 0}};
    while (layer.source.empty()) {
        if (line.Accept("at")) {
            // Takes at least one number, and then as many as follow.
            do starts.push_back(line.TakeNumber());
            while (line.HasNumber());
        } else if (line.Accept("times")) {
            times = line.TakePositive();
            if (!line.Accept("every")) throw std::runtime_error("write \"times COUNT every SECONDS\"");
            interval = line.TakePositive();
        } else if (line.Accept("scatter")) {
            const double count = line.TakePositive();
            if (!line.Accept("over")) throw std::runtime_error("write \"scatter COUNT over SECONDS\"");
            moments = Scatter(static_cast<int>(count), line.TakePositive());
        } else if (line.Accept("level")) {
            layer.level = line.TakeNumber();
        } else if (line.Accept("tempo")) {
            layer.tempo = line.TakePositive();
        } else {
            layer.source = line.Take();
        }
    }
    layer.arguments = line.words;

    if (starts.empty()) starts.push_back(0);
    // Every start is combined with every round and every moment: "at 0 1 times 3 every 0.2" gives
    // 0, 0.2, 0.4, 1, 1.2 and 1.4. Offsets and gains grow together, since MakeClip pairs them by
    // index.
    for (double start : starts) {
        if (start < 0) throw std::runtime_error("a layer cannot start before its clip");
        for (int i = 0; i < times; ++i) {
            for (const auto& [at, gain] : moments) {
                layer.offsets.push_back(start + i * interval + at);
                layer.gains.push_back(gain);
            }
        }
    }
    return layer;
}

// Blank and comment lines are skipped. Only a leading space marks a line as belonging to the last
// recipe; without a recipe before it, even an indented line is read as a heading.
void AddLine(std::vector<Recipe>& bank, const std::string& text, int number) {
    const Line line(text);
    if (line.words.empty()) return;
    if (text.starts_with(' ') && !bank.empty()) {
        Recipe& recipe = bank.back();
        if (line.words.front() == "expect") {
            if (!recipe.targets.empty()) throw std::runtime_error("a clip has one line \"expect\"");
            recipe.targets = ReadTargets({line.words.begin() + 1, line.words.end()});
        } else {
            // The tempo of the heading is what the layer starts from; its own "tempo" replaces it.
            recipe.layers.push_back(ReadLayer(line, recipe.tempo));
        }
        return;
    }
    const Recipe recipe = ReadHeading(line, number);
    if (std::ranges::count(bank, recipe.name, &Recipe::name) > 0) {
        throw std::runtime_error("there is already a clip \"" + recipe.name + "\"");
    }
    bank.push_back(recipe);
}

}  // namespace

std::vector<Recipe> ReadBank(std::istream& text) {
    std::vector<Recipe> bank;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        try {
            // Counted before the line is read, blank ones included, so that the message names the
            // line an editor shows.
            AddLine(bank, line, ++number);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return bank;
}

std::optional<double> ToNumber(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // The number must use up the whole word: "1.5" counts, "1.5s" does not. An empty word needs
    // its own test, because there the end is reached without reading anything.
    if (word.empty() || *end != '\0') return std::nullopt;
    return number;
}

}  // namespace sound
