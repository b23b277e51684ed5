/*
 * Renders a tune by adding up sine tones. PlayNotes finds the instrument, splits each note into a
 * length and the pitches of a chord, and mixes one Tone per pitch into the tune at the running
 * time. Frequency turns a pitch's name into hertz, and Tone shapes the partials by their decays
 * and the instrument's attack and release. The next note's start depends on beats alone, so a long
 * release rings on into the notes that follow. Faults in the notes throw.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace sound {
namespace {

/// One of the sine tones that make an instrument's colour.
struct Partial {
    double ratio;  ///< to the note's frequency
    double strength;
    // The strength falls as e^(-decay * t): at 2.2 about 11 % is left after a second, and at 0 it
    // holds until the release.
    double decay;  ///< per second
};

// Attack and release must be above 0, as Tone divides by both.
struct Instrument {
    double attack;   ///< seconds
    double release;  ///< seconds that a note rings on after its length
    double vibrato;  ///< as a share of the frequency
    std::vector<Partial> partials;
};

const std::map<std::string, Instrument> instruments = {
    {"bell",
     {0.002, 1.6, 0, {{1, 1, 2.2}, {2, 0.3, 3.5}, {2.76, 0.22, 5}, {5.4, 0.08, 9}, {8.93, 0.03, 16}}}},
    {"musicbox", {0.001, 0.9, 0, {{1, 1, 3.5}, {2, 0.1, 6}, {6.27, 0.12, 22}}}},
    {"marimba", {0.002, 0.4, 0, {{1, 1, 8}, {3.93, 0.28, 28}, {9.2, 0.06, 70}}}},
    {"wood", {0.001, 0.12, 0, {{1, 1, 45}, {2.57, 0.45, 75}, {4.1, 0.2, 120}}}},
    {"pluck",
     {0.003, 0.3, 0, {{1, 1, 4}, {2, 0.6, 6}, {3, 0.35, 9}, {4, 0.2, 13}, {5, 0.1, 18}, {7, 0.05, 28}}}},
    {"piano",
     {0.004, 0.25, 0, {{1, 1, 2}, {2.001, 0.45, 3}, {3.004, 0.2, 4.5}, {4.01, 0.1, 6}, {5.02, 0.04, 9}}}},
    {"bass", {0.008, 0.08, 0, {{1, 1, 2.5}, {2, 0.55, 4}, {3, 0.25, 6}, {4, 0.1, 9}}}},
    {"flute", {0.04, 0.08, 0.005, {{1, 1, 0.3}, {2, 0.22, 0.5}, {3, 0.08, 1}}}},
    {"horn",
     {0.03,
      0.07,
      0.003,
      {{1, 1, 0.5}, {2, 0.8, 0.6}, {3, 0.55, 0.9}, {4, 0.3, 1.2}, {5, 0.15, 2}, {6, 0.07, 3}}}},
    {"organ", {0.02, 0.1, 0, {{1, 1, 0}, {2, 0.5, 0}, {3, 0.2, 0}, {4, 0.2, 0}, {8, 0.04, 0}}}},
    {"pad", {0.35, 0.8, 0.002, {{1, 1, 0}, {1.004, 0.5, 0}, {2, 0.25, 0}, {2.993, 0.08, 0}}}},
    {"chip", {0.003, 0.03, 0, {{1, 1, 2}, {3, 0.3, 2}, {5, 0.15, 3}, {7, 0.07, 4}}}},
};

// Equal temperament around A4 = 440 Hz. "Bb3" gives semitone 11 - 1 = 10, so 440 * 2^(3 - 4 +
// 1/12), about 233.1 Hz.
double Frequency(const std::string& pitch) {
    static const std::regex form("([A-G])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(pitch, parts, form)) throw std::runtime_error("\"" + pitch + "\" is not a note");
    // A letter's index is its distance from C in semitones; the dots hold the places of the black
    // keys.
    const std::string octave = "C.D.EF.G.A.B";
    const int semitone = static_cast<int>(octave.find(parts.str(1))) + (parts[2] == "#") - (parts[2] == "b");
    return 440 * std::exp2(std::stoi(parts[3]) - 4 + (semitone - 9) / 12.0);
}

Samples Tone(const Instrument& instrument, double frequency, double seconds) {
    constexpr double turn = 2 * std::numbers::pi;
    constexpr double vibratoSpeed = 5.2 * turn;
    Samples tone(SampleCount(seconds + instrument.release));
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // A shift in time, not in pitch: its slope is `vibrato` times a cosine, so 0.005 moves a
        // 440 Hz tone by up to 2.2 Hz either way.
        const double wavering = instrument.vibrato * std::sin(vibratoSpeed * time) / vibratoSpeed;
        double sum = 0;
        for (const auto& [ratio, strength, decay] : instrument.partials) {
            // At or above half the sample rate, a partial would fold back and sound as a wrong,
            // lower tone.
            if (frequency * ratio >= sampleRate / 2.0) continue;
            sum +=
                strength * std::exp(-decay * time) * std::sin(turn * frequency * ratio * (time + wavering));
        }
        const double rise = std::min(time / instrument.attack, 1.0);
        // This is above 1 until `seconds` have passed, hence the cap; then it runs down to 0 at
        // the tone's end. Squared below, it leaves a gain of 0.25 halfway through the release.
        const double fall = std::min(1 - (time - seconds) / instrument.release, 1.0);
        tone[i] = static_cast<float>(sum * rise * fall * fall);
    }
    return tone;
}

}  // namespace

Samples PlayNotes(const std::string& instrument, const Words& notes, double tempo) {
    const auto found = instruments.find(instrument);
    if (found == instruments.end()) throw std::runtime_error("there is no instrument \"" + instrument + "\"");

    // Notes end a little early, so that two of one pitch are heard as two.
    constexpr double heldShare = 0.9;
    Samples tune;
    double time = 0;
    for (const std::string& note : notes) {
        const std::size_t colon = note.find(':');
        const auto beats = colon == std::string::npos ? 1.0 : ToNumber(note.substr(colon + 1));
        if (!beats || *beats <= 0) throw std::runtime_error("\"" + note + "\" has no proper length");
        // Half a beat at tempo 120 lasts 0.25 s, of which 0.225 s are held before the release
        // begins.
        const double seconds = *beats * 60 / tempo;

        std::istringstream chord(note.substr(0, colon));
        // A rest ends this loop without a tone, while the time below still moves on by its length.
        for (std::string pitch; std::getline(chord, pitch, '+') && pitch != "-";) {
            MixInto(tune, Tone(found->second, Frequency(pitch), seconds * heldShare), SampleCount(time));
        }
        time += seconds;
    }
    return tune;
}

}  // namespace sound
