#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "games/pipe/data/pipe_game_level.h"

namespace kiro::pipe {

/// Levels are shared between the level store, the level select's tiles and the level scene.
using LevelPointer = std::shared_ptr<PipeGameLevel>;
using LevelList = std::vector<LevelPointer>;

/// Reads the level file.
struct PipeGameXMLParser {
    /// Appends the levels of the text, marked as the progress record has them. A broken text has none.
    static LevelList& Parse(std::string_view text, LevelList& levels);
};

}  // namespace kiro::pipe
