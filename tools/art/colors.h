#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace art {

/// The palette: the colour names that a drawing may use.
class Colors {
public:
    explicit Colors(const std::filesystem::path& file);

    /// The paint as SVG understands it, or nothing if it is an unknown name.
    std::optional<std::string> Resolve(const std::string& paint) const;

private:
    std::map<std::string, std::string> paints;
};

}  // namespace art
