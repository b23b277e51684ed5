#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// A node of an XML document, which it keeps alive. A missing node is false, and reads as empty throughout.
class Xml {
public:
    /// The document node of a text in UTF-8, as `DecodeText` makes it of the bytes that came.
    static Result<Xml> Parse(std::string_view text);

    Xml() = default;
    explicit operator bool() const { return node != nullptr; }

    std::string Name() const;
    /// All the text inside, with entities decoded.
    std::string Text() const;
    std::string Attribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const;

    /// The first child element of that name.
    Xml Child(std::string_view name) const;
    std::string ChildText(std::string_view name) const { return Child(name).Text(); }
    /// The child elements of that name; all of them without one.
    std::vector<Xml> Children(std::string_view name = {}) const;

    /// The nodes that an XPath matches, in document order. The path is the program's own: a bad one throws.
    std::vector<Xml> Select(std::string_view xpath) const;
    Xml SelectFirst(std::string_view xpath) const;

private:
    explicit Xml(std::shared_ptr<void> parsed) : node(std::move(parsed)) {}
    Xml Relative(void* other) const { return Xml({node, other}); }

    std::shared_ptr<void> node;
};

}  // namespace engine
