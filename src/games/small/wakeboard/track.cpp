/*
 * Fills a track slot by slot; the id just drawn helps decide which range the next one comes from.
 */
#include "games/small/wakeboard/track.h"

namespace kiro::small {

std::vector<int> DrawTrack(int length, int templateCount, engine::Random& random) {
    const int step = length / 3;
    int nextForcedSlot = step;
    std::vector<int> ids;
    for (int slot = 0; slot < length; ++slot) {
        if (!ids.empty() && ids.back() == FORCED_OBSTACLE) {
            ids.push_back(random.Int(FIRST_FOLLOW_UP, templateCount));
        } else if (slot == nextForcedSlot) {
            ids.push_back(FORCED_OBSTACLE);
            nextForcedSlot += step;
        } else {
            // The range takes in FORCED_OBSTACLE itself, so chance can bring one too.
            ids.push_back(random.Int(0, FIRST_FOLLOW_UP));
        }
    }
    return ids;
}

}  // namespace kiro::small
