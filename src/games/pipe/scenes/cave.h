#pragma once

#include "app/frame/furniture.h"
#include "games/pipe/pipe_game_sound_manager.h"

// The cave in which all of the pipe game's screens lie.
namespace kiro::pipe {

/// The cave's slow motions (lanterns, bat, notices) take their poses together, this many a second, so that a
/// screen that waits for a touch changes the picture on those frames alone.
inline constexpr float POSES_PER_SECOND = 10;

/// Fills a box that is as large as the screen.
void AddCave(Object& canvas);
/// It hangs from the top of the parent's box and swings a little.
void AddLantern(Object& parent, float x, float raise = 0);
void AddBat(Object& parent, Vec2 anchorPoint, Vec2 position);

/// A screen's controller with the game's sounds, and a back control on `canvas` that reports its click.
template <class Menu>
Menu& AddPipeScreen(Object& scene, Object& canvas, std::string previousScene) {
    scene.AddChild("Sounds").Add<PipeGameSoundManager>();
    Menu& menu = AddScreen<Menu>(scene, std::move(previousScene));
    Button& back = AddBackButton(canvas, menu);
    back.clicked += Bind(menu, &Menu::TrackBack);
    return menu;
}

}  // namespace kiro::pipe
