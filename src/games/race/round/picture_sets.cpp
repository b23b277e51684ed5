#include "games/race/round/picture_sets.h"

#include <numeric>

#include "app/services/utilities.h"
#include "engine/core/text.h"

namespace kiro::race {

std::vector<std::string> PictureSets::CombinedImageSet(int cardCount) {
    switch (cardCount) {
        case 3:
            return {"season/apfelbluete",
                    "season/baum-fruehling",
                    "season/hase",
                    "season/kueken",
                    "season/osterei-pinsel",
                    "season/raupe",
                    "season/tulpe",
                    "season/wiese",
                    "apfel",
                    "banane",
                    "blume",
                    "brille",
                    "fussball",
                    "huhn",
                    "maulwurf",
                    "regenbogen",
                    "schnecke",
                    "streichholz"};
        case 4:
            return {"season/ei-muster",
                    "season/frosch",
                    "season/keimling",
                    "season/osterglocke",
                    "season/schmetterling",
                    "season/schneemann",
                    "aepfel",
                    "bleistift",
                    "formen",
                    "orange"};
        case 5:
            return {"season/blatt-raupe",
                    "season/knospen",
                    "season/marienkaefer",
                    "season/nest",
                    "season/storch",
                    "season/voegel",
                    "brot",
                    "buchstaben",
                    "dose",
                    "kloetze",
                    "shirt",
                    "zahlen"};
        default: return {};
    }
}

std::string PictureSets::GetImageSet(int cardCount) {
    const int index = GetRandomImageSet(cardCount);
    return index < 0 ? "" : CombinedImageSet(cardCount)[index];
}

int PictureSets::GetRandomImageSet(int cardCount) {
    std::deque<int>& queue = (*randomValues)[cardCount];
    if (queue.empty()) {
        queue.resize(CombinedImageSet(cardCount).size());
        std::iota(queue.begin(), queue.end(), 0);
        Utility::ShuffleArray(queue, seed);
    }
    if (queue.empty()) return -1;
    const int index = queue.front();
    queue.pop_front();
    return index;
}

Sprite PictureSets::Picture(const std::string& imagePath) {
    // Each story is a sheet of its own, so that a round loads no more than it shows.
    try {
        return "123Spiel/" + Replace(Replace(imagePath, "/", "-"), "_", "/");
    } catch (const std::exception&) {
        LogError("Resource not found");
        return {};
    }
}

}  // namespace kiro::race
