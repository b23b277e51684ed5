/*
 * Takes a single entry of an id out: {7, 3, 7} without 7 becomes {3, 7}.
 */
#include "media/services/mt_save.h"

#include <algorithm>

namespace kiro::media {

void MTSave::RemoveFirst(std::vector<int>& ids, int id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace kiro::media
