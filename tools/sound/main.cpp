#include <filesystem>
#include <fstream>
#include <iostream>

#include "mixer.h"
#include "sox.h"

namespace {

void MakeBank(const std::filesystem::path& bank, const std::filesystem::path& folder) {
    std::ifstream text(bank);
    if (!text) throw std::runtime_error("it cannot be read");
    std::filesystem::create_directories(folder);
    for (const sound::Recipe& recipe : sound::ReadBank(text)) {
        try {
            sound::WriteWave(sound::MakeClip(recipe), folder / (recipe.name + ".wav"));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(recipe.line) + ": clip \"" + recipe.name +
                                     "\": " + error.what());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr
            << "usage: kiro-sound BANK FOLDER\nMakes a WAV file in the folder for each clip of the bank.\n";
        return 2;
    }
    try {
        MakeBank(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
