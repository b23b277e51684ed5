/*
 * Parses XML with pugixml and hands out its nodes as small values. Parse makes the document and
 * checks its depth; the other methods unwrap the raw node pointer, ask pugixml, and wrap a
 * resulting node with Relative, which shares ownership of the document. A null pointer acts as
 * pugixml's empty node, so lookups on a missing node give empty results.
 */
#include "engine/storage/xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {
namespace {

// Deeper than any real document. Without a limit, nested matches could make reading take for ever.
constexpr int DEEPEST_NESTING = 256;

pugi::xml_node Unwrap(const std::shared_ptr<void>& node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node.get()));
}

struct DepthCheck : pugi::xml_tree_walker {
    // Returning false ends the traversal, which then returns false itself. The document's children
    // are at depth 0, so 256 levels pass.
    bool for_each(pugi::xml_node&) override { return depth() < DEEPEST_NESTING; }
};

struct TextCollector : pugi::xml_tree_walker {
    // The traversal gives the starting node to begin alone, so without this a text node would
    // yield nothing. Elements have an empty value and add none.
    bool begin(pugi::xml_node& node) override { return for_each(node); }
    bool for_each(pugi::xml_node& node) override {
        text += node.value();
        return true;
    }

    std::string text;
};

}  // namespace

Result<Xml> Xml::Parse(std::string_view text) {
    const auto document = std::make_shared<pugi::xml_document>();
    // The text is UTF-8 already, whatever encoding its declaration names.
    const auto parsed =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return Failure{fmt::format("broken XML at byte {}: {}", parsed.offset, parsed.description())};
    if (DepthCheck check; !document->traverse(check)) return Failure{"broken XML: nested too deeply"};
    // The pointer aims at the root node but owns the document.
    return Xml({document, document->internal_object()});
}

std::string Xml::Name() const {
    return Unwrap(node).name();
}

std::string Xml::Text() const {
    TextCollector collector;
    Unwrap(node).traverse(collector);
    return std::move(collector.text);
}

std::string Xml::Attribute(std::string_view name) const {
    return Unwrap(node).attribute(std::string(name).c_str()).value();
}

bool Xml::HasAttribute(std::string_view name) const {
    return !Unwrap(node).attribute(std::string(name).c_str()).empty();
}

Xml Xml::Child(std::string_view name) const {
    return Relative(Unwrap(node).child(std::string(name).c_str()).internal_object());
}

std::vector<Xml> Xml::Children(std::string_view name) const {
    std::vector<Xml> children;
    for (const pugi::xml_node child : Unwrap(node)) {
        if (child.type() == pugi::node_element && (name.empty() || name == child.name())) {
            children.push_back(Relative(child.internal_object()));
        }
    }
    return children;
}

std::vector<Xml> Xml::Select(std::string_view xpath) const {
    auto matches = Unwrap(node).select_nodes(std::string(xpath).c_str());
    // XPath results come in no promised order until sorted.
    matches.sort();
    std::vector<Xml> nodes;
    // A match that is an attribute has no node, and comes out as a missing Xml.
    for (const pugi::xpath_node& match : matches) nodes.push_back(Relative(match.node().internal_object()));
    return nodes;
}

Xml Xml::SelectFirst(std::string_view xpath) const {
    return Relative(Unwrap(node).select_node(std::string(xpath).c_str()).node().internal_object());
}

}  // namespace engine
