/*
 * Builds an SVG document around one symbol, with what it refers to in any sheet, and renders it or
 * saves it. Gather and Copy call one another, following references until no new id turns up, and
 * they change copies, so the sheets stay as they were read. Sheets are opened when first named and
 * kept in a map under names like "section/sheet". WriteDependencies lists that map, so it belongs
 * after the drawing.
 */
#include "library.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "fail.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr const char* PALETTE_FILE = "palette.txt";

/// Hands the stroke and font settings of a sheet's root to an element that draws a piece of that sheet.
void InheritDefaults(pugi::xml_node use, const Sheet& sheet) {
    for (pugi::xml_attribute attribute : sheet.Root().attributes()) {
        std::string_view key = attribute.name();
        bool isDefault = key.starts_with("stroke-") || key.starts_with("font-");
        // The element's own settings win. A piece copied out of its sheet no longer sits below
        // that sheet's root, and would lose these settings otherwise.
        if (isDefault && !use.attribute(attribute.name())) use.append_copy(attribute);
    }
}

/// Gives a <use> the width or height that it lacks from the symbol that it shows.
void CompleteSize(pugi::xml_node use, pugi::xml_node symbol) {
    auto [width, height] = ViewSize(symbol);
    if (width <= 0 || height <= 0) return;
    // For a symbol of 100 x 50, a width of 40 gives a scale of 0.4 and a height of 20. With
    // neither given, the height falls back to the symbol's own and the scale is 1.
    double scale = use.attribute("width") ? use.attribute("width").as_double() / width
                                          : use.attribute("height").as_double(height) / height;
    if (!use.attribute("width")) use.append_attribute("width") = width * scale;
    if (!use.attribute("height")) use.append_attribute("height") = height * scale;
}

bool HasClass(pugi::xml_node element, const std::vector<std::string>& wanted) {
    std::istringstream classes(element.attribute("class").value());
    for (std::string name; classes >> name;) {
        if (std::ranges::count(wanted, name) > 0) return true;
    }
    return false;
}

void ApplyVariant(pugi::xml_node element, const DrawOptions& options) {
    bool hide = HasClass(element, options.hide);
    // An old display is removed before "none" is added, so that the attribute does not occur
    // twice. An element in both lists is hidden.
    if (hide || HasClass(element, options.show)) element.remove_attribute("display");
    if (hide) element.append_attribute("display") = "none";
}

/// An id that any SVG reader takes: the full form "section/sheet:id" with its separators replaced.
std::string PortableId(std::string id) {
    for (char& c : id) {
        // "ui/cast:hat" becomes "ui-cast-hat". Ids and references both pass through here, so they
        // still match afterwards.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '-';
    }
    return id;
}

/// Rewrites a prepared document's ids and references in the portable form.
void MakePortable(pugi::xml_node root) {
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    ForEachElement(root, [](pugi::xml_node element) {
        if (std::string_view(element.name()) == "symbol") Fail("a standalone drawing cannot hold a symbol");
        if (pugi::xml_attribute id = element.attribute("id")) id.set_value(PortableId(id.value()).c_str());
        for (pugi::xml_attribute attribute : element.attributes()) {
            std::string reference = ReferenceIn(attribute);
            if (reference.empty()) continue;
            std::string portable = PortableId(reference);
            if (std::string_view(attribute.name()) == "href") {
                element.append_attribute("xlink:href") = ("#" + portable).c_str();
            } else {
                attribute.set_value(fmt::format("url(#{})", portable).c_str());
            }
        }
        // The plain href goes after the loop, which still has to read it.
        element.remove_attribute("href");
    });
}

/// Draws a document of a symbol, which must show something.
Image Render(const pugi::xml_document& document, int width, int height, const Sheet& sheet,
             const Symbol& symbol) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    Image image(width, height);
    image.DrawSvg(text.str());
    if (image.IsBlank()) Fail("{}: the symbol '{}' is blank", sheet.File().string(), symbol.id);
    return image;
}

}  // namespace

// The folder is made canonical because Open compares it with canonical paths by their text.
Library::Library(const fs::path& root) : folder(fs::canonical(root)), colors(root / PALETTE_FILE) {}

const Sheet& Library::Open(const fs::path& file) {
    fs::path path = fs::weakly_canonical(fs::absolute(file));
    // A file lies at section/art/sheet.svg below the folder, so two steps up from it is the
    // section: "ui/art/cast.svg" is named "ui/cast". Named builds the path the other way round,
    // and the two must agree, or a sheet would be read under two names.
    fs::path section = path.parent_path().parent_path().lexically_relative(folder);
    std::string name = (section / path.stem()).string();
    // A sheet is built just when its name is new. References to map entries hold when others are
    // added, which Copy relies on as it opens further sheets.
    return sheets.try_emplace(name, name, path, colors).first->second;
}

const Sheet& Library::Named(const std::string& name) {
    if (auto found = sheets.find(name); found != sheets.end()) return found->second;
    fs::path path = name;
    return Open(folder / path.parent_path() / "art" / (path.filename().string() + ".svg"));
}

// The user is the sheet that holds the reference, so that a failure names the file to look in.
pugi::xml_node Library::Find(const std::string& fullId, const Sheet& user) {
    pugi::xml_node element = Named(Sheet::NameIn(fullId)).Find(fullId);
    if (!element) Fail("{}: there is no '{}'", user.File().string(), fullId);
    return element;
}

void Library::Gather(const std::string& fullId, const Sheet& user, pugi::xml_node definitions) {
    // Shapes that are used repeatedly are copied once. This also ends circular references, as Copy
    // appends an element before it follows what that element refers to.
    if (definitions.find_child_by_attribute("id", fullId.c_str())) return;
    Copy(Find(fullId, user), Named(Sheet::NameIn(fullId)), definitions, definitions);
}

void Library::Copy(pugi::xml_node element, const Sheet& sheet, pugi::xml_node parent,
                   pugi::xml_node definitions) {
    ForEachElement(parent.append_copy(element), [&](pugi::xml_node copied) {
        for (pugi::xml_attribute attribute : copied.attributes()) {
            std::string reference = ReferenceIn(attribute);
            // References are resolved in the sheet that the copied element came from, not in the
            // one being drawn.
            if (!reference.empty()) Gather(reference, sheet, definitions);
        }
        if (std::string_view(copied.name()) != "use") return;
        std::string shown = ReferenceIn(copied.attribute("href"));
        CompleteSize(copied, Find(shown, sheet));
        const Sheet& source = Named(Sheet::NameIn(shown));
        // A piece from another sheet would otherwise take the stroke and font settings of the
        // place where it is used.
        if (&source != &sheet) InheritDefaults(copied, source);
    });
}

Image Library::Draw(const Sheet& sheet, const Symbol& symbol, const DrawOptions& options) {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("viewBox") = fmt::format("0 0 {} {}", symbol.width, symbol.height).c_str();
    // A symbol of 100 x 50 drawn at 200 x 200 is stretched by 2 and 4; with crop it is scaled by 4
    // to 400 x 200 and loses 100 pixels on the left and right.
    svg.append_attribute("preserveAspectRatio") = options.crop ? "xMidYMid slice" : "none";
    if (options.crisp) {
        svg.append_attribute("shape-rendering") = "crispEdges";
        svg.append_attribute("text-rendering") = "optimizeSpeed";
    }

    std::string fullId = symbol.node.attribute("id").value();
    Gather(fullId, sheet, svg.append_child("defs"));
    // This comes after Gather, so that it reaches elements copied from other sheets too, and it
    // alters this document alone.
    ForEachElement(svg, [&](pugi::xml_node element) { ApplyVariant(element, options); });
    pugi::xml_node use = svg.append_child("use");
    use.append_attribute("href") = ("#" + fullId).c_str();
    CompleteSize(use, symbol.node);
    InheritDefaults(use, sheet);

    return Render(document, options.width, options.height, sheet, symbol);
}

void Library::SaveStandalone(const Sheet& sheet, const Symbol& symbol, const fs::path& file) {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("width") = symbol.width;
    svg.append_attribute("height") = symbol.height;
    // The symbol's contents keep their coordinates here, so its own viewBox is taken with its
    // origin, rather than one that starts at 0.
    svg.append_attribute("viewBox") = symbol.node.attribute("viewBox").value();
    InheritDefaults(svg, sheet);

    pugi::xml_node definitions = svg.append_child("defs");
    // The children go straight into the root, because the symbol element itself may not appear in
    // the result.
    for (pugi::xml_node child : symbol.node.children()) {
        if (child.type() == pugi::node_element) Copy(child, sheet, svg, definitions);
    }
    // Needs the finished document, so that ids and references are rewritten together.
    MakePortable(svg);

    // The picture is dropped: drawing it makes a blank or broken symbol fail before the file is
    // written. Rounding up keeps a size below 1 from becoming 0.
    Render(document, static_cast<int>(std::ceil(symbol.width)), static_cast<int>(std::ceil(symbol.height)),
           sheet, symbol);
    if (!document.save_file(file.c_str(), "  ")) Fail("{}: cannot be written", file.string());
}

void Library::WriteDependencies(const fs::path& depfile, const fs::path& output) const {
    // In a make rule a space separates names, so one within a path gets a backslash.
    auto escaped = [](const fs::path& path) {
        std::string text;
        for (char c : path.string()) text += c == ' ' ? std::string("\\ ") : std::string(1, c);
        return text;
    };
    std::ofstream out(depfile);
    out << escaped(output) << ": " << escaped(folder / PALETTE_FILE);
    for (const auto& [name, sheet] : sheets) out << ' ' << escaped(sheet.File());
    // The flush brings out write errors before the stream is tested.
    if (!(out << std::endl)) Fail("{}: cannot be written", depfile.string());
}

}  // namespace art
