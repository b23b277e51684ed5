/*
 * Holds a clip's data and its links to other clips. A link only points at its two clips, so they
 * must stay at their place in memory while it is in use.
 */
#include "timemachine/content_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace kiro::timemachine {

ZQ_ContentConnection::ZQ_ContentConnection(ZQ_ContentData& from, ZQ_ContentData& to, std::string shared)
    : d1(&from), d2(&to), tag(std::move(shared)) {
    // A wrong link is only logged; it is still made.
    if (&from == &to) engine::Log("Connection wrong");
    if (from.ID == to.ID) engine::Log("Connection ID wrong");
}

ZQ_ContentData::ZQ_ContentData(int id, int inYear, std::string named, std::string shortText,
                               std::string longText, std::string description, std::string picture,
                               std::vector<std::string> tagged)
    : ID(id),
      year(inYear),
      title(std::move(named)),
      textS(std::move(shortText)),
      textL(std::move(longText)),
      streamJSON(std::move(description)),
      thumbnailUrl(std::move(picture)),
      tags(std::move(tagged)) {}

bool ZQ_ContentData::AddConnection(ZQ_ContentConnection connection) {
    if (IsFull()) return false;
    connections.push_back(std::move(connection));
    return true;
}

void ZQ_ContentData::Reset() {
    connections.clear();
    // Even a clip without links counts as full now, since 0 >= -1. ResetConnections leaves the
    // limit alone.
    maxNeighborCount = -1;
}

// With a link to clip 7 tagged "sport", both clip 7 under another tag and clip 8 under "sport" are
// turned down. AddConnection itself checks only for room.
bool ZQ_ContentData::IsValidNeighbor(const ZQ_ContentData& other, const std::string& tag) const {
    const auto clashes = [&](const ZQ_ContentConnection& link) {
        return link.GetD1().ID == other.ID || link.GetD2().ID == other.ID || link.getTag() == tag;
    };
    return other.ID != ID && !IsFull() && std::ranges::none_of(connections, clashes);
}

}  // namespace kiro::timemachine
