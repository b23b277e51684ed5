/*
 * Reads a palette file into a map from paint names to SVG paints, and answers lookups from it.
 */
#include "colors.h"

#include <fstream>
#include <sstream>

#include "fail.h"

namespace art {

Colors::Colors(const std::filesystem::path& file) {
    for (const char* word : {"white", "black", "none", "currentColor", "inherit"}) paints[word] = word;

    std::ifstream in(file);
    if (!in) Fail("{}: cannot be read", file.string());
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        std::string name;
        words >> name;
        // A line "moss a b c" fills moss, moss-shade and moss-tint; further words are ignored, and
        // a repeated name takes the later line's colours.
        if (!(words >> paints[name] >> paints[name + "-shade"] >> paints[name + "-tint"])) {
            Fail("{}: '{}' needs a colour, a shade and a tint", file.string(), name);
        }
    }
}

std::optional<std::string> Colors::Resolve(const std::string& paint) const {
    // Literal colours and references pass through without a lookup.
    if (paint.starts_with('#') || paint.starts_with("url(")) return paint;
    auto found = paints.find(paint);
    if (found == paints.end()) return std::nullopt;
    return found->second;
}

}  // namespace art
