#pragma once

#include <string_view>
#include <vector>

#include "timemachine/content_data.h"

namespace kiro::timemachine {

enum class Direction { BACK, FORWARD };

/// The clips along the time line: which one is on screen, which have been shown, and where the travel buttons
/// and the lever lead from here. Pointers to its clips hold until the next table is read.
class ClipGraph {
public:
    using Clips = std::vector<ZQ_ContentData*>;

    /// Reads a table and gives the clip to begin with; null if it has none.
    ZQ_ContentData* InitContentData(std::string_view table);

    /// Puts the clip on screen, and links it to up to three others.
    void Arrive(ZQ_ContentData& clip);
    ZQ_ContentData* Current() const { return currentData; }
    const Clips& Used() const { return allUsedData; }

    /// Where the lever leads when the slider stands on `year`: to a clip of that year, or else to the nearest
    /// beyond it. Null if there is none.
    ZQ_ContentData* DestinationByYear(Direction direction, int year);
    /// Where the lever leads without the slider: to the nearest clip not yet shown, or else to the next one.
    ZQ_ContentData* NextDestination(Direction direction) const;

    ZQ_ContentData* FirstOfYear(int year) const;
    /// The first clip stands in for an unknown id.
    ZQ_ContentData* GetContentDataFor(int id) const;
    void VisitContent(int id);
    void ResetAllConnections();

private:
    void CreateDynamicNeighbors(ZQ_ContentData& clip);
    Clips InOrder(Direction direction) const;
    bool IsUsed(const ZQ_ContentData* clip) const;
    bool IsCurrent(const ZQ_ContentData* clip) const { return currentData && clip->ID == currentData->ID; }

    std::vector<ZQ_ContentData> table;
    /// All but the intro clip, by year.
    Clips allData;
    /// Those that were arrived at since this was last emptied.
    Clips allUsedData;
    ZQ_ContentData* introData = nullptr;
    ZQ_ContentData* currentData = nullptr;
};

}  // namespace kiro::timemachine
