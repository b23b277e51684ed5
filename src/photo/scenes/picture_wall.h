#pragma once

#include "engine/ui/button.h"

namespace kiro::photo {

/// The picture frames with their gear and the small portrait, 7.2 by 4.8 world units around `centre`. Gives
/// the big frame's button, which already works the camera.
engine::Button& AddPictureWall(engine::Object& room, engine::Vec2 centre, int order = 0);

}  // namespace kiro::photo
