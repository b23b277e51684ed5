#include "timemachine/content_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace kiro::timemachine {

ZQ_ContentConnection::ZQ_ContentConnection(ZQ_ContentData& d1, ZQ_ContentData& d2, std::string tag)
    : d1(&d1), d2(&d2), tag(std::move(tag)) {
    if (&d1 == &d2) engine::Log("Connection wrong");
    if (d1.ID == d2.ID) engine::Log("Connection ID wrong");
}

ZQ_ContentData::ZQ_ContentData(int id, int year, std::string title, std::string textS, std::string textL,
                               std::string streamJSON, std::string thumbnailUrl,
                               std::vector<std::string> tags)
    : ID(id),
      year(year),
      title(std::move(title)),
      textS(std::move(textS)),
      textL(std::move(textL)),
      streamJSON(std::move(streamJSON)),
      thumbnailUrl(std::move(thumbnailUrl)),
      tags(std::move(tags)) {}

bool ZQ_ContentData::AddConnection(ZQ_ContentConnection connection) {
    if (IsFull()) return false;
    connections.push_back(std::move(connection));
    return true;
}

void ZQ_ContentData::Reset() {
    connections.clear();
    maxNeighborCount = -1;
}

bool ZQ_ContentData::IsValidNeighbor(const ZQ_ContentData& other, const std::string& tag) const {
    const auto clashes = [&](const ZQ_ContentConnection& link) {
        return link.GetD1().ID == other.ID || link.GetD2().ID == other.ID || link.getTag() == tag;
    };
    return other.ID != ID && !IsFull() && std::ranges::none_of(connections, clashes);
}

}  // namespace kiro::timemachine
