/*
 * Defines the progress record as a map from level number to a finished flag. Changes touch memory
 * alone until the record is flushed.
 */
#pragma once

#include <map>
#include <string_view>

#include "app/services/save_file.h"

namespace kiro::pipe {

// Declared ahead because the record's base class names it before it can be defined.
struct PipeGameSaveController;

/// The progress record: which levels are finished. Change it, then `flush`.
class PipeGameSave : public SavedRecord<PipeGameSave, PipeGameSaveController> {
public:
    void ClearProgress() { FinishedLevels.clear(); }
    void AddFinishedLevel(int number) { FinishedLevels[number] = true; }
    void RemoveFinishedLevel(int number) { FinishedLevels.erase(number); }
    const std::map<int, bool>& GetFinishedLevels() const { return FinishedLevels; }
    // An entry that holds false counts as unfinished, like a missing one. Asking does not add an
    // entry, as `[]` would.
    bool IsLevelFinished(int number) const {
        return FinishedLevels.contains(number) && FinishedLevels.at(number);
    }

    static constexpr std::string_view FILE_NAME = "/PipeGameSave.gd";
    static constexpr std::string_view CLASS_NAME = "PipeGameSave";
    // `self` is deduced, so one list serves both constant and changeable records.
    static void Members(auto& self, auto&& visit) { visit("FinishedLevels", self.FinishedLevels); }

private:
    std::map<int, bool> FinishedLevels;
};

/// Reads and writes the progress file.
struct PipeGameSaveController : SaveFileController<PipeGameSave> {};

}  // namespace kiro::pipe
