#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/static.h"

namespace kiro::pipe {

/// The progress record: which levels are finished. Change it, then `flush`.
class PipeGameSave {
public:
    /// The record of this run, loaded on first use.
    static PipeGameSave& Get();
    /// Writes the record of this run to its file.
    static void flush();

    void ClearProgress() { FinishedLevels.clear(); }
    void AddFinishedLevel(int number) { FinishedLevels[number] = true; }
    void RemoveFinishedLevel(int number) { FinishedLevels.erase(number); }
    const std::map<int, bool>& GetFinishedLevels() const { return FinishedLevels; }
    bool IsLevelFinished(int number) const {
        return FinishedLevels.contains(number) && FinishedLevels.at(number);
    }

    static constexpr std::string_view CLASS_NAME = "PipeGameSave";
    static void Members(auto& self, auto&& visit) { visit("FinishedLevels", self.FinishedLevels); }

private:
    static engine::Static<std::optional<PipeGameSave>> current;
    std::map<int, bool> FinishedLevels;
};

/// Reads and writes the progress file.
struct PipeGameSaveController {
    static PipeGameSave Load();
    static void Save(const PipeGameSave& record);
};

}  // namespace kiro::pipe
