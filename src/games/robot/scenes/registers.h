#pragma once

#include "games/robot/level_menu.h"

namespace kiro::robot {

/// A register's tray, with `slots` in rows of `columns` under a tab that selects it. Its size is set, and its
/// place left to the caller.
engine::Object& AddRegister(engine::Object& parent, DizoZodoMenu& menu, int index, int slots, int columns);

/// The seven command buttons, in rows of `columns`. They give the menu its tiles.
engine::Object& AddCommands(engine::Object& parent, DizoZodoMenu& menu, int columns);

}  // namespace kiro::robot
