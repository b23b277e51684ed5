#pragma once

#include "app/frame/basics.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"

namespace kiro::media {

/// What the full-screen player shows of a piece of audio, which has no picture of its own: its title, and
/// its tile's picture where there is one.
struct Listening {
    std::string title;
    Sprite picture;
};

/// Gives the engine's full-screen player, which is on that canvas, its picture and controls; for a piece of
/// audio, what plays.
void DressFullScreenPlayer(Object& canvas, const std::optional<Listening>& listening = std::nullopt);

/// The black overlay that covers a screen around a playback; open at first.
CanvasGroup& AddPlayerOverlay(Object& scene);

}  // namespace kiro::media
