#pragma once

#include "engine/scene/scene_catalogue.h"

namespace kiro::media {

/// The film library, "Mediathek".
void AddFilmLibraryScene(engine::SceneCatalogue& scenes);

}  // namespace kiro::media
