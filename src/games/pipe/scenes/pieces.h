#pragma once

#include "games/pipe/board/pipe_level_manager.h"

namespace kiro::pipe {

/// Gives the manager its eight templates.
void SetPieceTemplates(PipeLevelManager& manager);

/// The picture of a movable piece, two units wide, for the toolbar.
engine::Object& AddPiecePicture(engine::Object& parent, const PipeShape& shape, int rotation);

}  // namespace kiro::pipe
