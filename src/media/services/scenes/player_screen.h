#pragma once

#include "app/frame/basics.h"
#include "engine/ui/canvas.h"

namespace kiro::media {

/// Gives the engine's full-screen player, which is on that canvas, its picture and controls.
void DressFullScreenPlayer(Object& canvas);

/// The black overlay that covers a screen around a playback; open at first.
CanvasGroup& AddPlayerOverlay(Object& scene);

}  // namespace kiro::media
