#pragma once

#include "app/navigation/main_menu.h"

namespace kiro {

/// The navigation with its panel, mute button and exit dialog, on a canvas of its own. The scene needs a
/// curtain.
MainMenu& AddMainMenu(Object& scene);

}  // namespace kiro
