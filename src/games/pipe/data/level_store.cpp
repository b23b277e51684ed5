/*
 * Holds the parsed levels and the number of the last one played, which is mirrored in the
 * preferences.
 */
#include "games/pipe/data/level_store.h"

#include "app/services/preference_keys.h"
#include "engine/core/assets.h"
#include "engine/storage/preferences.h"

namespace kiro::pipe {

std::string LevelStore::LevelFile() {
    return engine::ReadAsset("data/pipe/pipegame_level_final.xml");
}

void LevelStore::ParseOnce(std::string_view text) {
    // Parsing appends, so a second run would double the list. An empty result is tried again on
    // the next call.
    if (allLevels->empty()) PipeGameXMLParser::Parse(text, allLevels);
}

void LevelStore::RecallLastLevel() {
    if (s_lastLevel == 0) s_lastLevel = engine::Preferences::Get().GetInt(PreferenceKeys::PIPE_GAME_LEVEL, 1);
}

LevelPointer LevelStore::GetLevelForNumber(int number) {
    const LevelList& levels = allLevels;
    if (levels.empty()) return nullptr;
    // Works because levels are numbered from 1 without gaps: with three levels, 3 gives
    // `levels[2]` and 4 wraps to the first.
    return number >= 1 && number <= std::ssize(levels) ? levels[number - 1] : levels.front();
}

void LevelStore::SetLastLevel(int number) {
    s_lastLevel = number;
    engine::Preferences::Get().SetInt(PreferenceKeys::PIPE_GAME_LEVEL, number);
}

}  // namespace kiro::pipe
