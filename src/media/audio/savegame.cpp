/*
 * Erases the first record with a matching id from the chosen list; an unknown id changes nothing.
 */
#include "media/audio/savegame.h"

#include <algorithm>

namespace kiro::media {

void Savegame::RemoveDownloadedAudio(const Audiobook& item, bool kiroradio) {
    auto& list = GetDownloadedAudio(kiroradio);
    const auto found = std::ranges::find(list, item.ZMDBID(), &Audiobook::ZMDBID);
    if (found != list.end()) list.erase(found);
}

}  // namespace kiro::media
