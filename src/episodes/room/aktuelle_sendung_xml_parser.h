#pragma once

#include <optional>

#include "engine/storage/xml.h"
#include "episodes/room/aktuelle_sendung.h"

namespace kiro::episodes {

/// Reads the list of the latest episodes.
struct AktuelleSendungXMLParser {
    /// A still's address is the prefix, the item's picture path and the suffix.
    static std::string AKTUELLE_SENDUNG_PREFIX();
    static constexpr const char* AKTUELLE_SENDUNG_SUFFIX = "_512.jpg";

    /// The item at `index`, counted from 1; nothing if the list is shorter. Fails if the text is no XML.
    static engine::Result<std::optional<AktuelleSendung>> Parse(std::string_view text, int index = 1);

    static std::string ChildNodeValueAsString(const engine::Xml& node, std::string_view name) {
        return node.ChildText(name);
    }
};

}  // namespace kiro::episodes
