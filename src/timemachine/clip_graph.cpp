/*
 * Turns the clip table into a time line sorted by year and picks where a trip leads.
 * InitContentData comes first, as it fills the table into which the clip lists point. Arrive then
 * makes a clip current, records it as shown and links it to neighbours; the destination searches
 * read that record to prefer clips not yet shown.
 */
#include "timemachine/clip_graph.h"

#include <algorithm>
#include <iterator>

#include "app/services/utilities.h"
#include "engine/core/chance.h"
#include "timemachine/clip_table.h"

namespace kiro::timemachine {
namespace {

constexpr int INTRO_ID = 0;

ZQ_ContentData* First(const ClipGraph::Clips& clips, auto fits) {
    const auto found = std::ranges::find_if(clips, fits);
    return found == clips.end() ? nullptr : *found;
}

}  // namespace

ZQ_ContentData* ClipGraph::InitContentData(std::string_view text) {
    *this = {};
    // The table is complete before pointers to its clips are taken, since a growing vector may
    // move them.
    table = ReadClipTable(text);
    for (ZQ_ContentData& clip : table) {
        if (clip.ID == INTRO_ID) introData = &clip;
        allData.push_back(&clip);
    }
    std::erase(allData, introData);
    // Earlier years come first, and clips of one year keep the table's order.
    std::ranges::stable_sort(allData, [](const auto* a, const auto* b) { return b->CompareTo(*a) > 0; });
    return introData || allData.empty() ? introData : RandomItem(allData);
}

void ClipGraph::Arrive(ZQ_ContentData& clip) {
    currentData = &clip;
    VisitContent(clip.ID);
    if (&clip != introData) allUsedData.push_back(&clip);
    CreateDynamicNeighbors(clip);
}

void ClipGraph::CreateDynamicNeighbors(ZQ_ContentData& clip) {
    clip.ResetConnections();
    // The record starts over when it leaves fewer than three clips unshown: with 10 clips, 8
    // arrivals empty it (10 < 8 + 3) and 7 do not. A clip arrived at twice counts twice.
    if (allData.size() < allUsedData.size() + ZQ_ContentData::NEIGHBORS) allUsedData.clear();

    Clips open = allData;
    std::erase_if(open, [&](const auto* other) { return other == &clip || IsUsed(other); });

    CollectionTools::Shuffle(clip.tags);
    for (const std::string& tag : clip.tags) {
        Clips candidates = open;
        std::erase_if(candidates,
                      [&](const auto* other) { return std::ranges::count(other->tags, tag) == 0; });
        if (candidates.empty()) continue;
        ZQ_ContentData* pick = RandomItem(candidates);
        if (!clip.AddConnection({clip, *pick, tag})) return;
        // A picked clip leaves the pool, so no two links lead to the same one.
        std::erase(open, pick);
    }
    // Places still free after the tags go to the earliest open clips, under a tag of theirs that
    // this clip need not share.
    for (ZQ_ContentData* other : open) {
        if (!clip.AddConnection({clip, *other, RandomItem(other->tags)})) return;
    }
}

ZQ_ContentData* ClipGraph::DestinationByYear(Direction direction, int year) {
    const Clips clips = InOrder(direction);
    const auto freshOfYear = [&](const auto* clip) {
        return !IsCurrent(clip) && clip->year == year && !IsUsed(clip);
    };
    if (auto* clip = First(clips, freshOfYear)) return clip;

    // The year's clips have all been shown, so they start over.
    std::erase_if(allUsedData, [&](const auto* clip) { return clip->year == year; });
    // With clips of 1960, 1965 and 1970 and the slider on 1966, BACK gives 1965 and FORWARD 1970,
    // whether shown before or not.
    return First(clips, [&](const auto* clip) {
        return !IsCurrent(clip) && (direction == Direction::BACK ? clip->year <= year : clip->year >= year);
    });
}

ZQ_ContentData* ClipGraph::NextDestination(Direction direction) const {
    const auto here = std::ranges::find_if(allData, [&](const auto* clip) { return IsCurrent(clip); });
    // The intro clip is not in the list, so nothing follows from there.
    if (here == allData.end()) return nullptr;

    // A reverse iterator made from `here` points at the clip before it, so both ways leave out the
    // current clip.
    const Clips ahead = direction == Direction::BACK ? Clips(std::reverse_iterator(here), allData.rend())
                                                     : Clips(here + 1, allData.end());
    if (auto* fresh = First(ahead, [&](const auto* clip) { return !IsUsed(clip); })) return fresh;
    return ahead.empty() ? nullptr : ahead.front();
}

ZQ_ContentData* ClipGraph::FirstOfYear(int year) const {
    return First(allData, [&](const auto* clip) { return clip->year == year; });
}

ZQ_ContentData* ClipGraph::GetContentDataFor(int id) const {
    auto* found = First(allData, [&](const auto* clip) { return clip->ID == id; });
    return found || allData.empty() ? found : allData.front();
}

void ClipGraph::VisitContent(int id) {
    for (ZQ_ContentData* clip : allData) clip->visited |= clip->ID == id;
}

void ClipGraph::ResetAllConnections() {
    // These clips refuse new links from now on, so a later Arrive leaves them without neighbours.
    for (ZQ_ContentData* clip : allData) clip->Reset();
}

ClipGraph::Clips ClipGraph::InOrder(Direction direction) const {
    return direction == Direction::BACK ? Clips(allData.rbegin(), allData.rend()) : allData;
}

bool ClipGraph::IsUsed(const ZQ_ContentData* clip) const {
    return std::ranges::find(allUsedData, clip) != allUsedData.end();
}

}  // namespace kiro::timemachine
