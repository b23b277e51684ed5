/*
 * Keeps one progress record in memory, loaded on first use and written back as a whole by `flush`.
 */
#include "games/pipe/data/pipe_game_save.h"

#include "app/services/save_file.h"

namespace kiro::pipe {
namespace {

constexpr std::string_view FILE_NAME = "/PipeGameSave.gd";

}  // namespace

engine::Static<std::optional<PipeGameSave>> PipeGameSave::current;

PipeGameSave& PipeGameSave::Get() {
    // Later calls return the same record, so changes that are not flushed yet are visible to every
    // caller.
    if (!*current) current = PipeGameSaveController::Load();
    return **current;
}

void PipeGameSave::flush() {
    PipeGameSaveController::Save(Get());
}

PipeGameSave PipeGameSaveController::Load() {
    return LoadSaveFile<PipeGameSave>(FILE_NAME);
}

void PipeGameSaveController::Save(const PipeGameSave& record) {
    WriteSaveFile(FILE_NAME, record);
}

}  // namespace kiro::pipe
