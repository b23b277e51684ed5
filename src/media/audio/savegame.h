#pragma once

#include <string_view>

#include "app/services/save_file.h"
#include "media/audio/audiobook.h"

namespace kiro::media {

struct SavegameManager;

/// The record of what has been downloaded for listening offline: one list for the radio plays, and one that
/// the three podcasts share (`kiroradio`). Change it, then `flush`.
class Savegame : public SavedRecord<Savegame, SavegameManager> {
public:
    Audiobooks& GetDownloadedAudio(bool kiroradio) {
        return kiroradio ? DownloadedKiroradio : DownloadedAudio;
    }
    void AddDownloadedAudio(const Audiobook& item, bool kiroradio) {
        GetDownloadedAudio(kiroradio).push_back(item);
    }
    /// Removes the first record with the item's id.
    void RemoveDownloadedAudio(const Audiobook& item, bool kiroradio);

    static constexpr std::string_view FILE_NAME = "/downloadedAudio.gd";
    static constexpr std::string_view CLASS_NAME = "Savegame";
    static void Members(auto& self, auto&& visit) {
        visit("DownloadedAudio", self.DownloadedAudio);
        visit("DownloadedKiroradio", self.DownloadedKiroradio);
    }

private:
    Audiobooks DownloadedAudio;
    Audiobooks DownloadedKiroradio;
};

/// Reads and writes the file of the downloads.
struct SavegameManager : SaveFileController<Savegame> {};

}  // namespace kiro::media
