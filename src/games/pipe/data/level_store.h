#pragma once

#include <string>

#include "engine/core/lasting.h"
#include "games/pipe/data/pipe_game_xml_parser.h"

namespace kiro::pipe {

/// The levels of this app run, and which of them was played last.
struct LevelStore {
    static inline engine::Lasting<LevelList> allLevels;
    /// 0 until it has been read from the preferences.
    static inline engine::Lasting<int> s_lastLevel;

    /// The text of the packaged level file.
    static std::string LevelFile();
    /// Fills `allLevels`, unless that has been done.
    static void ParseOnce(std::string_view text);
    static void RecallLastLevel();

    /// Both give the first level for a number that no level has, and nothing when there are no levels.
    static LevelPointer GetLevelForNumber(int number);
    static LevelPointer GetNextLevel(int number) { return GetLevelForNumber(number + 1); }

    static void SetLastLevel(int number);
    static int LastLevel() { return s_lastLevel; }
};

}  // namespace kiro::pipe
