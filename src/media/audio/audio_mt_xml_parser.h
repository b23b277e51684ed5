#pragma once

#include "engine/core/result.h"
#include "engine/storage/xml.h"
#include "media/audio/audiobook.h"

namespace kiro::media {

/// Reads podcast feeds: RSS with iTunes tags.
struct AudioMTXMLParser {
    static constexpr int NO_ID = -1;

    /// Appends a record for each item that can be played, and counts the audio filter's options anew. Fails
    /// if the text is no XML.
    static engine::Result<> Parse(std::string_view feed, Audiobooks& items);

    /// The number after the last folder of three digits in an mp3's address, or `NO_ID`.
    static int GenerateID(std::string_view url);
    /// The id of an item whose address has none. Favourites and downloads are stored under it: it cannot
    /// change.
    static int HashTitle(std::string_view title);

    static std::string ChildNodeValueAsString(const engine::Xml& element, std::string_view path) {
        return element.SelectFirst(path).Text();
    }
    static int ChildNodeValueAsInt(const engine::Xml& element, std::string_view child);
};

}  // namespace kiro::media
