#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "level_file.h"

namespace {

// Progress is saved by level number, so a change here changes levels that children have finished.
constexpr unsigned SEED = 108;

}  // namespace

/// Writes the pipe game's level file.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: kiro-levels FILE\n");
        return 2;
    }
    const std::filesystem::path file = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "<all_levels>\n";

    std::mt19937 random(SEED);
    std::set<std::string> written;
    for (const levels::Recipe& recipe : levels::Curriculum()) {
        std::string level;
        do {
            level = levels::LevelElement(levels::MakeLayout(recipe, random));
        } while (!written.insert(level).second);
        out << level;
    }

    if (out << "</all_levels>" << std::endl) return 0;
    fmt::print(stderr, "kiro-levels: cannot write {}\n", file.string());
    return 1;
}
