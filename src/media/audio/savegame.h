#pragma once

#include <optional>

#include "engine/core/static.h"
#include "media/audio/audiobook.h"

namespace kiro::media {

/// The record of what has been downloaded for listening offline: one list for the radio plays, and one that
/// the three podcasts share (`kiroradio`). Change it, then `flush`.
class Savegame {
public:
    /// The record of this run, loaded on first use.
    static Savegame& Get();
    static void flush();

    Audiobooks& GetDownloadedAudio(bool kiroradio) {
        return kiroradio ? DownloadedKiroradio : DownloadedAudio;
    }
    void AddDownloadedAudio(const Audiobook& item, bool kiroradio) {
        GetDownloadedAudio(kiroradio).push_back(item);
    }
    /// Removes the first record with the item's id.
    void RemoveDownloadedAudio(const Audiobook& item, bool kiroradio);

    static constexpr std::string_view CLASS_NAME = "Savegame";
    static void Members(auto& self, auto&& visit) {
        visit("DownloadedAudio", self.DownloadedAudio);
        visit("DownloadedKiroradio", self.DownloadedKiroradio);
    }

private:
    static engine::Static<std::optional<Savegame>> current;
    Audiobooks DownloadedAudio;
    Audiobooks DownloadedKiroradio;
};

/// Reads and writes the file of the downloads.
struct SavegameManager {
    static Savegame Load();
    static void Save(const Savegame& record);
};

}  // namespace kiro::media
