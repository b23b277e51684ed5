/*
 * Runs the sound tool's four commands. Run picks one by its name and number of arguments; making a
 * bank reads the table of levels first, then renders, checks and writes clip after clip, while the
 * other commands work on finished clips. Errors travel as exceptions up to main, and MakeBank adds
 * the recipe's line and clip on the way.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "figures.h"
#include "levels.h"
#include "measure.h"
#include "mixer.h"
#include "sheet.h"
#include "sox.h"

namespace {

constexpr const char* usage = R"(usage:
  kiro-sound make LEVELS BANK FOLDER  makes a WAV file in the folder for each clip of the bank, as loud
                                      as its kind in the table of levels
  kiro-sound measure WAV...           prints each clip's loudness, true peak, offset, onset, spectrum and shape
  kiro-sound compare WAV WAV          prints how far apart two clips are in the shape of their spectra
  kiro-sound sheet FOLDER PNG         draws the spectrograms of the folder's clips on one sheet
)";

// Stops at the first clip that fails. Clips written before it stay in the folder, and later ones
// are not made.
void MakeBank(const std::filesystem::path& table, const std::filesystem::path& bank,
              const std::filesystem::path& folder) {
    std::ifstream levelsText(table);
    if (!levelsText) throw std::runtime_error(table.string() + " cannot be read");
    const sound::Levels levels(levelsText);
    std::ifstream text(bank);
    // The message names no file because main puts the bank's path in front of it.
    if (!text) throw std::runtime_error("it cannot be read");
    // A bank <section>/sounds/<bank>.sounds, or <section>/<bank>.sounds, names its clips
    // "<section>/<bank>/<clip>".
    const auto folderOfBank = bank.parent_path();
    // Both world/sounds/kiro.sounds and world/kiro.sounds give the section "world" and so the name
    // "world/kiro", which must match the entries in the table of levels.
    const auto section = folderOfBank.filename() == "sounds" ? folderOfBank.parent_path() : folderOfBank;
    const std::string name = section.filename().string() + "/" + bank.stem().string();
    std::filesystem::create_directories(folder);
    for (const sound::Recipe& recipe : sound::ReadBank(text)) {
        try {
            const double loudness = levels.KindOf(name + "/" + recipe.name).loudness;
            const sound::Samples clip = sound::MakeClip(recipe, loudness);
            // The figures are taken from the finished clip, at its final loudness, and before
            // writing, so a clip outside its recipe's ranges never reaches the folder.
            const auto misses = sound::Misses(recipe.targets, sound::MeasureFigures(clip));
            if (!misses.empty()) {
                throw std::runtime_error(
                    fmt::format("it is not shaped like its thing: {}", fmt::join(misses, "; ")));
            }
            sound::WriteWave(clip, folder / (recipe.name + ".wav"));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(recipe.line) + ": clip \"" + recipe.name +
                                     "\": " + error.what());
        }
    }
}

/// "world/kiro/rakete" for …/world/kiro/rakete.wav.
std::string ClipName(const std::filesystem::path& file) {
    // Missing folders simply drop out: "kiro/rakete.wav" becomes "kiro/rakete", and a bare
    // "rakete.wav" becomes "rakete".
    const auto bank = file.parent_path();
    return (bank.parent_path().filename() / bank.filename() / file.stem()).string();
}

// Prints each row as soon as its file is measured, so an exception at a later file leaves the
// earlier rows on the screen.
void Measure(const std::vector<std::string>& files) {
    using namespace sound::measure;
    // Loudness, peak, offset and onset first; then the spectrum, and how the clip is shaped in time.
    fmt::print(
        "{:<30} {:>5} {:>5} {:>5} {:>5} {:>5} {:>5} {:>4} {:>5} {:>5} {:>6} {:>5} {:>5} {:>5} {:>3} "
        "{:>5} {:>3} {:>5}\n",
        "clip", "LUFS", "dBTP", "DC%", "<30Hz", "<150", ">300", "on", "s", "centr", "band", ">2k%", "flat",
        "pitch", "gl", "activ", "ons", "every");
    for (const std::string& file : files) {
        const sound::Samples samples = sound::ReadWave(file);
        const Spectrum spectrum(samples);
        const sound::Figures figures = sound::MeasureFigures(samples);
        // Columns follow the order and widths of the heading, units included: {:4.1f}% fills the
        // heading's 5 places and {:2.0f}ms its 4. A change to one format needs the same change in
        // the other. Shares are scaled to per cent and the onset to milliseconds here, but
        // `bright` is in per cent already.
        fmt::print(
            "{:<30} {:5.1f} {:5.1f} {:5.2f} {:4.1f}% {:4.0f}% {:4.0f}% {:2.0f}ms {:5.2f} {:5.0f} {:6.0f} "
            "{:5.1f} {:5.3f} {:5.0f} {:3.1f} {:5.2f} {:3.0f} {:5.2f}\n",
            ClipName(file), Loudness(samples), TruePeak(samples), 100 * Offset(samples),
            100 * spectrum.ShareBelow(30), 100 * spectrum.ShareBelow(150), 100 * spectrum.ShareAbove(300),
            1000 * Onset(samples), static_cast<double>(samples.size()) / sound::sampleRate, figures.centre,
            figures.band, figures.bright, figures.flatness, figures.pitch, figures.glide, figures.length,
            figures.onsets, figures.spacing);
    }
}

void Compare(const std::string& first, const std::string& second) {
    const sound::measure::Spectrum a(sound::ReadWave(first));
    const sound::measure::Spectrum b(sound::ReadWave(second));
    fmt::print("{:.1f} dB apart in shape\n", sound::measure::ShapeDistance(a, b));
}

// The counts include the command itself, so "make" with its three operands is 4. A wrong count
// ends up at the usage text just like an unknown command.
int Run(const std::vector<std::string>& arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "make" && arguments.size() == 4) {
        MakeBank(arguments[1], arguments[2], arguments[3]);
    } else if (command == "measure" && arguments.size() >= 2) {
        Measure({arguments.begin() + 1, arguments.end()});
    } else if (command == "compare" && arguments.size() == 3) {
        Compare(arguments[1], arguments[2]);
    } else if (command == "sheet" && arguments.size() == 3) {
        sound::DrawSheet(arguments[1], arguments[2]);
    } else {
        std::cerr << usage;
        return 2;
    }
    return 0;
}

}  // namespace

// The exit status is 0 on success, 1 when a command throws and 2 for wrong usage.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        return Run(arguments);
    } catch (const std::exception& error) {
        std::cerr << (arguments.size() > 2 ? arguments[2] + ": " : "") << error.what() << '\n';
        return 1;
    }
}
