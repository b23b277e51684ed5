#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "colors.h"

namespace art {

/// A top-level symbol of a sheet. Lengths are SVG units.
struct Symbol {
    std::string id;
    pugi::xml_node node;
    double width = 0;
    double height = 0;
    std::array<double, 2> pivot{};   ///< From the top left.
    std::array<double, 4> border{};  ///< Left, top, right, bottom.
    double resolution = 1;           ///< Texels per unit.
};

/// One SVG file with its colours resolved. Every id in it, and every reference, is rewritten to the full
/// form "section/sheet:id", so that pieces of several sheets can share a document.
class Sheet {
public:
    Sheet(std::string name, std::filesystem::path file, const Colors& colors);

    const std::filesystem::path& File() const { return file; }
    pugi::xml_node Root() const { return document.document_element(); }
    const std::vector<Symbol>& Symbols() const { return symbols; }
    const Symbol& SymbolNamed(const std::string& id) const;

    /// The element with that full id; empty if there is none.
    pugi::xml_node Find(const std::string& fullId) const;

    /// The name of the sheet that a full id belongs to.
    static std::string NameIn(const std::string& fullId);

private:
    void Prepare(pugi::xml_node element, const Colors& colors);
    Symbol ReadSymbol(pugi::xml_node node) const;
    std::string FullId(const std::string& reference) const;

    std::string name;
    std::filesystem::path file;
    pugi::xml_document document;
    std::vector<Symbol> symbols;
    std::map<std::string, pugi::xml_node> elements;
};

/// Visits an element and all the elements inside it.
void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit);

/// The full id that an attribute of a prepared sheet refers to; empty if it is no reference.
std::string ReferenceIn(pugi::xml_attribute attribute);

/// The width and height of an element's viewBox; zero if it has none.
std::array<double, 2> ViewSize(pugi::xml_node element);

}  // namespace art
