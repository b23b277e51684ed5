#pragma once

#include "photo/booth/photo_main_menu.h"
#include "photo/booth/stickers.h"

namespace kiro::photo {

/// The row of stickers under the photo, with the bin that covers it while one is dragged.
PhotoGameToolbar& AddStickerToolbar(Object& stage, PhotoMainMenu& menu);
/// The four tools left of the photo.
void AddEditingTools(Object& controls);

}  // namespace kiro::photo
