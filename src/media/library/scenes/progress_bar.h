#pragma once

#include "media/library/player_controls.h"

namespace kiro::media {

/// Lays the bar out and hands its parts to the player.
void DressProgressBar(engine::Object& bar, Playhead& playhead, PlayerControls& player);

/// A progress bar across the bottom of the parent's box, with a playhead of that class.
template <std::derived_from<Playhead> Marker>
Marker& AddProgressBar(engine::Object& parent, PlayerControls& player, float aboveBottom) {
    engine::Object& bar =
        engine::AddBox(parent, "ProgressBar", engine::anchor::BOTTOM, {0, aboveBottom}, {0, 0});
    auto& playhead = bar.AddChild(Marker::NAME).template Add<Marker>();
    DressProgressBar(bar, playhead, player);
    return playhead;
}

}  // namespace kiro::media
