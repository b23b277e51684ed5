#pragma once

#include "media/films/mt_filter_menu.h"

namespace kiro::media {

/// The film library's filter panel, with its types, categories and search keyboard.
MTFilterMenu& AddFilmFilter(Object& scene);

/// A sign at the canvas's right edge that shows what the wall is filtered by, if anything.
void AddFilterSign(Object& canvas);

}  // namespace kiro::media
