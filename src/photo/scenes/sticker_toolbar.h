#pragma once

#include "photo/booth/photo_game_screenshot.h"
#include "photo/booth/photo_main_menu.h"

namespace kiro::photo {

/// The row of stickers under the photo, with the bin that covers it while one is dragged.
void AddStickerToolbar(Object& stage, PhotoMainMenu& menu, PhotoGameScreenshot& capture);
/// The four tools left of the photo.
void AddEditingTools(Object& controls);

}  // namespace kiro::photo
