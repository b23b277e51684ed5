#pragma once

#include <vector>

#include "app/navigation/hand_offs.h"
#include "engine/storage/xml.h"
#include "episodes/news/aktuelles.h"
#include "episodes/shared/downloads.h"

namespace kiro::episodes {

/// What belongs to one of the five billboards.
struct Billboard {
    /// Its entries' id in the configuration file.
    std::string objectID;
    KeptPicture picture;

    static Billboard Of(NewsSource::DataType dataType);
};

/// Reads the app's configuration file.
struct AktuellesXMLParser {
    /// The object id that stands for the news entries.
    static constexpr const char* NEWS = "litfass";

    static std::string Address();

    /// Appends the entries of that object. Fails if the text is no XML.
    static Result<> Parse(std::string_view objectID, std::string_view text, std::vector<Aktuelles>& list);
    static Result<> Parse(std::string_view text, std::vector<Aktuelles>& list) {
        return Parse(NEWS, text, list);
    }

    static std::string ChildNodeValueAsString(const Xml& node, std::string_view name) {
        return node.ChildText(name);
    }
    static std::string ChildNodeValueAsString(const Xml& node, std::string_view name,
                                              std::string_view inner) {
        return node.Child(name).ChildText(inner);
    }
    /// -1 if the child is missing, 0 if it holds no number.
    static int ChildNodeValueAsInt(const Xml& node, std::string_view name);
};

}  // namespace kiro::episodes
