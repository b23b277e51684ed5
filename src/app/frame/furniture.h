#pragma once

#include "app/frame/default_menu.h"
#include "app/widgets/kit.h"
#include "engine/graphics/camera.h"

// What every screen is furnished with.
namespace kiro {

/// Drawing orders of the screen canvases. A screen's own lie below `POP_UP`.
namespace canvas_order {
inline constexpr int DIALOG = 100;
inline constexpr int POP_UP = 900;
inline constexpr int CURTAIN = 1000;
inline constexpr int STATUS = 1100;
}  // namespace canvas_order

inline constexpr Color CURTAIN_COLOR = palette::INK;

/// A flat main camera at the origin.
Camera& AddCamera(Object& scene, Color background, float halfHeight = 5.4f);
/// The player of interface sounds alone, for a screen without a curtain.
void AddMenuSounds(Object& scene);
/// The curtain with its connection pop-up, and the player of interface sounds.
Preloader& AddCurtain(Object& scene);
/// The two pop-ups of the playback gate.
void AddVideoPopUps(Object& scene);
/// Kiro's face in a ring of turning bubbles.
Object& AddLoadingIcon(Object& parent);
/// The status overlay and the analytics service, which last for the whole run.
void AddLastingServices(Object& parent);

/// A screen's controller, with its curtain and sounds.
template <std::derived_from<DefaultMenu> Menu = DefaultMenu>
Menu& AddScreen(Object& scene, std::string previousScene) {
    Preloader& curtain = AddCurtain(scene);
    Menu& menu = scene.AddChild("Menu").Add<Menu>();
    menu.m_PreviousScene = std::move(previousScene);
    menu.m_preloader = curtain;
    return menu;
}

/// The back control in the top left corner, with nothing bound to it yet.
Button& AddBackButton(Object& canvas);
/// One that clicks and calls the menu's `Back`.
Button& AddBackButton(Object& canvas, DefaultMenu& menu);

}  // namespace kiro
