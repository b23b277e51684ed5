/*
 * Deals picture stories by row length and turns a picture's path into a sprite. GetRandomImageSet
 * draws an index from a queue kept for each length, and GetImageSet looks it up in the list that
 * CombinedImageSet joins anew. Both need that list in the same order, so the indices are shuffled,
 * not the names.
 */
#include "games/race/round/picture_sets.h"

#include <numeric>

#include "app/services/utilities.h"
#include "engine/core/text.h"

namespace kiro::race {
namespace {

using Names = std::vector<std::string>;

const Names imageSet_3_season = {"season/apfelbluete", "season/baum-fruehling", "season/hase",
                                 "season/kueken",      "season/osterei-pinsel", "season/raupe",
                                 "season/tulpe",       "season/wiese"};
const Names imageSet_3 = {"apfel", "banane",   "blume",      "brille",   "fussball",
                          "huhn",  "maulwurf", "regenbogen", "schnecke", "streichholz"};
const Names imageSet_4_season = {"season/ei-muster",   "season/frosch",        "season/keimling",
                                 "season/osterglocke", "season/schmetterling", "season/schneemann"};
const Names imageSet_4 = {"aepfel", "bleistift", "formen", "orange"};
const Names imageSet_5_season = {"season/blatt-raupe", "season/knospen", "season/marienkaefer",
                                 "season/nest",        "season/storch",  "season/voegel"};
const Names imageSet_5 = {"brot", "buchstaben", "dose", "kloetze", "shirt", "zahlen"};

Names Joined(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

Names PictureSets::CombinedImageSet(int cardCount) {
    switch (cardCount) {
        case 3: return Joined(imageSet_3_season, imageSet_3);
        case 4: return Joined(imageSet_4_season, imageSet_4);
        case 5: return Joined(imageSet_5_season, imageSet_5);
        default: return {};
    }
}

std::string PictureSets::GetImageSet(int cardCount) {
    const int index = GetRandomImageSet(cardCount);
    // For three cards, index 8 gives "apfel", the first name after the eight seasonal ones.
    return index < 0 ? "" : CombinedImageSet(cardCount)[index];
}

int PictureSets::GetRandomImageSet(int cardCount) {
    // A length asked for the first time gets an empty queue here, so it is filled just like one
    // that has run out.
    std::deque<int>& queue = (*randomValues)[cardCount];
    if (queue.empty()) {
        queue.resize(CombinedImageSet(cardCount).size());
        std::iota(queue.begin(), queue.end(), 0);
        Utility::ShuffleArray(queue, seed);
    }
    // Still empty only if no story has this length; front() would then be undefined.
    if (queue.empty()) return -1;
    const int index = queue.front();
    queue.pop_front();
    return index;
}

Sprite PictureSets::Picture(const std::string& imagePath) {
    // Each story is a sheet of its own, so that a round loads no more than it shows.
    try {
        // Slashes are replaced first: "season/hase_2" becomes "season-hase_2", then
        // "season-hase/2". The other way round, the new slash would become a dash too.
        return "123Spiel/" + Replace(Replace(imagePath, "/", "-"), "_", "/");
    } catch (const std::exception&) {
        LogError("Resource not found");
        return {};
    }
}

}  // namespace kiro::race
