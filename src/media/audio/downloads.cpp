/*
 * Keeps downloaded files and their records in step. A file's name comes from the item's id alone,
 * but the list of records is picked by `AudioSection::hasFeature` at each call, so the same item
 * is looked up in another list once the other kind of section is open.
 */
#include "media/audio/downloads.h"

#include <ranges>

#include "app/navigation/hand_offs.h"
#include "app/services/download_manager.h"
#include "app/services/picture_cache.h"
#include "media/audio/savegame.h"

namespace kiro::media::downloads {
namespace {

void Record(Audiobook item, std::string megabytes) {
    item.SetDownloadSize(std::move(megabytes));
    Savegame::Get().AddDownloadedAudio(item, AudioSection::hasFeature);
}

void Forget(const Audiobook& item) {
    Savegame::Get().RemoveDownloadedAudio(item, AudioSection::hasFeature);
}

}  // namespace

Audiobooks& Records() {
    return Savegame::Get().GetDownloadedAudio(AudioSection::hasFeature);
}

const Audiobook* RecordOf(const Audiobook& item) {
    // Searched from the back, so the record added last is found first. The pointer returned leads
    // into the list itself and must not be kept across adding or removing.
    const auto newestFirst = Records() | std::views::reverse;
    const auto found = std::ranges::find(newestFirst, item.ZMDBID(), &Audiobook::ZMDBID);
    return found == newestFirst.end() ? nullptr : &*found;
}

std::string FileName(const Audiobook& item) {
    return fmt::format("{}_000.mp3", item.ZMDBID());
}

Path FileOf(const Audiobook& item) {
    return CacheFile("/audio/", FileName(item));
}

bool HasFile(const Audiobook& item) {
    return FileExists(FileOf(item));
}

void Reconcile(const Audiobook& item) {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(FileOf(item), missing);
    if (missing) {
        Forget(item);
    } else if (!RecordOf(item)) {
        Record(item, DownloadManager::MegabytesText(static_cast<double>(bytes)));
    }
}

void Add(Audiobook item, std::string megabytes) {
    // An existing record is replaced this way, not joined by a second.
    Forget(item);
    Record(std::move(item), std::move(megabytes));
    Savegame::flush();
}

void Delete(const Audiobook& item) {
    // If this reports false, the records stay and nothing is saved.
    if (!DeleteFile(FileOf(item))) return;
    // Earlier versions could record a download twice.
    while (RecordOf(item)) Forget(item);
    Savegame::flush();
}

}  // namespace kiro::media::downloads
