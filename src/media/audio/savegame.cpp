#include "media/audio/savegame.h"

#include <algorithm>

#include "app/services/save_file.h"

namespace kiro::media {
namespace {

constexpr std::string_view FILE_NAME = "/downloadedAudio.gd";

}  // namespace

engine::Static<std::optional<Savegame>> Savegame::current;

Savegame& Savegame::Get() {
    if (!*current) current = SavegameManager::Load();
    return **current;
}

void Savegame::flush() {
    SavegameManager::Save(Get());
}

void Savegame::RemoveDownloadedAudio(const Audiobook& item, bool kiroradio) {
    auto& list = GetDownloadedAudio(kiroradio);
    const auto found = std::ranges::find(list, item.ZMDBID(), &Audiobook::ZMDBID);
    if (found != list.end()) list.erase(found);
}

Savegame SavegameManager::Load() {
    return LoadSaveFile<Savegame>(FILE_NAME);
}

void SavegameManager::Save(const Savegame& record) {
    WriteSaveFile(FILE_NAME, record);
}

}  // namespace kiro::media
