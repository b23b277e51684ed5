#pragma once

#include "engine/scene/scene_catalogue.h"
#include "media/audio/audio_mt_filter_menu.h"
#include "media/audio/audio_mt_menu.h"

// The audio library's scene, and what it is put together from.
namespace kiro::media {

void AddAudioLibraryScene(SceneCatalogue& scenes);

/// The in-app player's picture, the largest view of a tile's picture.
constexpr Vec2 PLAYER_PICTURE_SIZE{880, 495};

AudiobookUI& BuildAudioTile(Object& object);
AudiobookUI& BuildFeatureTile(Object& object);
AudioMTFilterMenu& AddAudioFilter(Object& scene);
AudiothekInfoPanel& AddDetailsPanel(Object& scene);
AudioAndroidPlayer& AddAudioPlayer(Object& scene);

/// A clock's symbol with a label to its right, at the bottom left of the parent's box.
Label& AddDuration(Object& parent, Vec2 position, float textSize);
/// Kiro under headphones, standing at `feet`; nods to the music while the flag "Playing" is set.
Animator& AddListener(Object& parent, Vec2 anchorPoint, Vec2 feet, float scale);
/// A night sky with twinkling stars that fills the parent's box.
void AddNightSky(Object& parent);

}  // namespace kiro::media
