#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace engine {

/// A font file, and which face of it.
struct FontFile {
    std::filesystem::path path;
    int index = 0;

    auto operator<=>(const FontFile&) const = default;
};

/// The fonts installed on the device. A phone draws a letter that an app's own faces lack with one of its
/// system fonts, and so do we: fontconfig tells which one has it.
class SystemFonts {
public:
    SystemFonts();
    ~SystemFonts();

    /// The scalable font that fontconfig ranks first among those that have the character; none if no font
    /// has it. The first question reads the system's configuration.
    std::optional<FontFile> FileFor(char32_t character);
    /// Asks once for all the characters of a text that have not been asked for, which then cost nothing.
    void Find(std::u32string_view characters);

private:
    struct Config;
    std::unique_ptr<Config> config;
    std::unordered_map<char32_t, std::optional<FontFile>> found;
};

}  // namespace engine
