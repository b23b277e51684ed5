#pragma once

#include "engine/storage/xml.h"

namespace kiro::media {

/// Reads the description of a panoramic film.
struct Video360Parser {
    /// The stream of the last item; empty if there is none, or if the text is no XML.
    static std::string Parse(std::string_view xmlStr);

    static std::string ChildNodeValueAsString(const engine::Xml& parent, std::string_view child,
                                              std::string_view grandchild) {
        return parent.Child(child).ChildText(grandchild);
    }
    static int ChildNodeValueAsInt(const engine::Xml& parent, std::string_view child);
};

}  // namespace kiro::media
