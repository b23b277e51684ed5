#pragma once

#include "engine/core/result.h"
#include "engine/storage/xml.h"
#include "media/services/film.h"

namespace kiro::media {

/// Reads the content host's film lists.
struct MTXMLParser {
    /// Appends a film for each item, and counts the film filter's options anew. Fails if the text is no XML.
    static engine::Result<> Parse(std::string_view text, Films& films);

    /// -1 if the child is missing, 0 if it holds no number.
    static int ChildNodeValueAsInt(const engine::Xml& element, std::string_view child);
    static std::string ChildNodeValueAsString(const engine::Xml& element, std::string_view child) {
        return element.ChildText(child);
    }
};

}  // namespace kiro::media
