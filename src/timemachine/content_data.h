#pragma once

#include <string>
#include <vector>

namespace kiro::timemachine {

class ZQ_ContentData;

/// A link from the clip on screen to a neighbour, and the tag that labels its travel button.
class ZQ_ContentConnection {
public:
    ZQ_ContentConnection(ZQ_ContentData& d1, ZQ_ContentData& d2, std::string tag);

    ZQ_ContentData& GetD1() const { return *d1; }
    ZQ_ContentData& GetD2() const { return *d2; }
    const std::string& getTag() const { return tag; }
    ZQ_ContentData& GetNeighbor(const ZQ_ContentData& from) const { return &from == d1 ? *d2 : *d1; }

private:
    ZQ_ContentData* d1;
    ZQ_ContentData* d2;
    std::string tag;
};

/// One clip of the time machine.
class ZQ_ContentData {
public:
    static constexpr int NEIGHBORS = 3;

    ZQ_ContentData(int id, int year, std::string title, std::string textS, std::string textL,
                   std::string streamJSON, std::string thumbnailUrl, std::vector<std::string> tags);

    int ID;
    int year;
    std::string title;
    std::string textS;
    std::string textL;
    /// The address of its media description.
    std::string streamJSON;
    /// Without the scheme; empty until the description has been read.
    std::string streamUrl;
    std::string thumbnailUrl;
    std::vector<std::string> tags;
    bool visited = false;

    /// Refused when it has all the connections that it takes.
    bool AddConnection(ZQ_ContentConnection connection);
    const std::vector<ZQ_ContentConnection>& GetConnections() const { return connections; }
    void ResetConnections() { connections.clear(); }
    /// Drops its connections and takes no more.
    void Reset();
    int GetMaxNeighborCount() const { return maxNeighborCount; }
    /// Whether a connection to `other` has room, and is new both in its clip and in its tag.
    bool IsValidNeighbor(const ZQ_ContentData& other, const std::string& tag) const;

    /// 1 if it is of a later year than `other`, else -1.
    int CompareTo(const ZQ_ContentData& other) const { return year > other.year ? 1 : -1; }

    void SetOrigin(ZQ_ContentData* clip) { origin = clip; }
    ZQ_ContentData* GetOrigin() const { return origin; }

private:
    bool IsFull() const { return std::ssize(connections) >= maxNeighborCount; }

    int maxNeighborCount = NEIGHBORS;
    std::vector<ZQ_ContentConnection> connections;
    ZQ_ContentData* origin = nullptr;
};

}  // namespace kiro::timemachine
