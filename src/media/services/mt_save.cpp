#include "media/services/mt_save.h"

#include <algorithm>

#include "app/services/save_file.h"

namespace kiro::media {
namespace {

constexpr std::string_view FILE_NAME = "/MTSave.gd";

}  // namespace

engine::Static<std::optional<MTSave>> MTSave::current;

MTSave& MTSave::Get() {
    if (!*current) current = MTSaveController::Load();
    return **current;
}

void MTSave::flush() {
    MTSaveController::Save(Get());
}

void MTSave::RemoveFirst(std::vector<int>& ids, int id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

MTSave MTSaveController::Load() {
    return LoadSaveFile<MTSave>(FILE_NAME);
}

void MTSaveController::Save(const MTSave& store) {
    WriteSaveFile(FILE_NAME, store);
}

}  // namespace kiro::media
