#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "colors.h"
#include "image.h"
#include "sheet.h"

namespace art {

/// How a symbol is to be drawn.
struct DrawOptions {
    int width = 0;
    int height = 0;
    bool crop = false;   ///< Keep the proportions and cut off what sticks out, instead of stretching.
    bool crisp = false;  ///< No anti-aliasing.
    std::vector<std::string> hide;  ///< Classes of elements to leave out.
    std::vector<std::string> show;  ///< Classes of elements to draw although they are display="none".
};

/// All the sheets of the asset folder, each read when it is first needed.
class Library {
public:
    explicit Library(const std::filesystem::path& folder);

    const Sheet& Open(const std::filesystem::path& file);

    /// Draws a symbol, with everything that it uses from any sheet.
    Image Draw(const Sheet& sheet, const Symbol& symbol, const DrawOptions& options);

    /// A symbol as an SVG file of its own, for other programs to draw: colours resolved, every shape that it
    /// uses copied in, and references written as SVG 1.1 has them. It may use shapes, but no symbols.
    void SaveStandalone(const Sheet& sheet, const Symbol& symbol, const std::filesystem::path& file);

    /// Tells the build which files were read to make the output.
    void WriteDependencies(const std::filesystem::path& depfile, const std::filesystem::path& output) const;

private:
    const Sheet& Named(const std::string& name);
    pugi::xml_node Find(const std::string& fullId, const Sheet& user);
    void Gather(const std::string& fullId, const Sheet& user, pugi::xml_node definitions);
    /// Copies an element of a sheet into a parent, and what it refers to into the definitions.
    void Copy(pugi::xml_node element, const Sheet& sheet, pugi::xml_node parent, pugi::xml_node definitions);

    std::filesystem::path folder;
    Colors colors;
    std::map<std::string, Sheet> sheets;
};

}  // namespace art
