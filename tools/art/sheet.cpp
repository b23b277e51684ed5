/*
 * Loads an SVG file and rewrites it in place, so that ids and references carry the sheet's name
 * and paints are resolved colours. The constructor first reads the top-level symbols, then
 * prepares every element. Symbols therefore keep their short ids, which SymbolNamed looks up,
 * while Find uses the full ids gathered during preparation. Both hold pugixml handles into the
 * sheet's own document, so they are valid only as long as the sheet lives.
 */
#include "sheet.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "fail.h"

namespace art {
namespace {

constexpr std::string_view URL_START = "url(#";
const std::set<std::string_view> PAINTS = {"fill", "stroke", "color", "stop-color", "flood-color"};

// Commas count as spaces. Numbers that are missing stay 0, so "5,6" read as four gives 5, 6, 0, 0,
// and an absent attribute gives only zeros.
template <std::size_t N>
std::array<double, N> Numbers(pugi::xml_attribute attribute) {
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::array<double, N> numbers{};
    for (double& number : numbers) in >> number;
    return numbers;
}

}  // namespace

// Goes depth first, a parent before its children, and skips text and comments.
void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
    visit(element);
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) ForEachElement(child, visit);
    }
}

// Both "#ui/icons:star" in an href and "url(#ui/icons:star)" elsewhere give "ui/icons:star".
// Prepare also calls this on url values that have no sheet name yet.
std::string ReferenceIn(pugi::xml_attribute attribute) {
    std::string value = attribute.value();
    if (std::string_view(attribute.name()) == "href") return value.substr(1);
    if (!value.starts_with(URL_START)) return {};
    return value.substr(URL_START.size(), value.find(')') - URL_START.size());
}

std::array<double, 2> ViewSize(pugi::xml_node element) {
    auto box = Numbers<4>(element.attribute("viewBox"));
    return {box[2], box[3]};
}

Sheet::Sheet(std::string id, std::filesystem::path path, const Colors& colors)
    : name(std::move(id)), file(std::move(path)) {
    if (auto parsed = document.load_file(file.c_str()); !parsed) {
        Fail("{}: {} (at byte {})", file.string(), parsed.description(), parsed.offset);
    }
    // Must come before Prepare, which would turn the ids read here into full ones.
    for (pugi::xml_node node : Root().children("symbol")) symbols.push_back(ReadSymbol(node));
    ForEachElement(Root(), [&](pugi::xml_node element) { Prepare(element, colors); });
}

const Symbol& Sheet::SymbolNamed(const std::string& id) const {
    auto found = std::ranges::find(symbols, id, &Symbol::id);
    if (found == symbols.end()) Fail("{}: there is no symbol '{}'", file.string(), id);
    return *found;
}

pugi::xml_node Sheet::Find(const std::string& fullId) const {
    auto found = elements.find(fullId);
    return found == elements.end() ? pugi::xml_node() : found->second;
}

std::string Sheet::NameIn(const std::string& fullId) {
    return fullId.substr(0, fullId.find(':'));
}

// May run only once per element, as a second run would put the sheet's name before an id again.
void Sheet::Prepare(pugi::xml_node element, const Colors& colors) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        std::string key = attribute.name();
        std::string value = attribute.value();
        if (key == "id") {
            value = FullId(value);
            // The attribute is not rewritten until the end of the loop body, so the error shows
            // the id as the file has it.
            if (!elements.emplace(value, element).second) {
                Fail("{}: the id '{}' is used twice", file.string(), attribute.value());
            }
        } else if (key == "href") {
            value = "#" + FullId(value);
        } else if (value.starts_with(URL_START)) {
            value = fmt::format("{}{})", URL_START, FullId(ReferenceIn(attribute)));
        } else if (PAINTS.contains(key)) {
            auto paint = colors.Resolve(value);
            if (!paint) Fail("{}: unknown colour '{}'", file.string(), value);
            value = *paint;
        }
        attribute.set_value(value.c_str());
    }
}

Symbol Sheet::ReadSymbol(pugi::xml_node node) const {
    auto [left, top, width, height] = Numbers<4>(node.attribute("viewBox"));
    Symbol symbol{.id = node.attribute("id").value(), .node = node, .width = width, .height = height};
    // A missing viewBox reads as zeros and so fails here too.
    if (symbol.id.empty() || width <= 0 || height <= 0) {
        Fail("{}: the symbol '{}' needs an id and a viewBox", file.string(), symbol.id);
    }
    symbol.pivot = {width / 2, height / 2};
    if (pugi::xml_attribute pivot = node.attribute("data-pivot")) {
        auto [x, y] = Numbers<2>(pivot);
        // The file gives the pivot in viewBox coordinates: with a viewBox of "10 20 40 40", a
        // pivot of "30 25" becomes 20, 5 from the top left.
        symbol.pivot = {x - left, y - top};
    }
    symbol.border = Numbers<4>(node.attribute("data-border"));
    // The symbol's own value wins, then the one on the root element, then 1.
    symbol.resolution =
        node.attribute("data-resolution").as_double(Root().attribute("data-resolution").as_double(1));
    return symbol;
}

// In the sheet "ui/icons", both "star" and "#star" become "ui/icons:star", while "ui/map#star"
// names another sheet and becomes "ui/map:star".
std::string Sheet::FullId(const std::string& reference) const {
    std::size_t hash = reference.find('#');
    if (hash == std::string::npos) return name + ":" + reference;
    return (hash == 0 ? name : reference.substr(0, hash)) + ":" + reference.substr(hash + 1);
}

}  // namespace art
