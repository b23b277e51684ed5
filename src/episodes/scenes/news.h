#pragma once

#include "engine/scene/object.h"

namespace kiro::episodes {

/// The news slides: notice boards on a meadow.
void BuildNews(engine::Object& scene);

}  // namespace kiro::episodes
