#pragma once

#include "app/widgets/kit.h"
#include "timemachine/main_controller.h"

// The pieces of the time machine's scene. Each adds itself to a canvas and binds itself to the controller.
namespace kiro::timemachine {

/// The picture on the cockpit's screen, in units of the cockpit's canvas.
inline const Vec2 PICTURE_CENTRE{0, 140};
inline const Vec2 PICTURE_SIZE{832, 468};

/// What is outside the windows: the land through the eras, and the time warp.
void AddLandscape(Object& cockpit, ZQ_MainController& controller);
/// The roof, the pilots, and the desk with all that is on it.
void AddCabin(Object& cockpit, ZQ_MainController& controller);
/// The cockpit's screen with the controls on it.
void AddMonitor(Object& cockpit, ZQ_MainController& controller);
void AddFullScreenView(Object& canvas, ZQ_MainController& controller);
void AddHelp(Object& canvas, ZQ_MainController& controller);

/// An inert travel button; its label is still empty.
Button& AddTagButton(Object& parent, ZQ_MainController& controller, int link, Vec2 anchorPoint, Vec2 position,
                     Vec2 size);
/// Fades its object in and out with the flag "On".
Animator& AddSwitchedFade(Object& object, float seconds);
/// A whirl of colours that keeps turning.
void AddWhirl(Object& parent, Vec2 position, float scale);
/// Keeps a drag, which pulls the lever, from also pressing the buttons on and below this area.
void LeaveDragsToLever(TouchArea& area);

/// Art reaches the screen at one texel a pixel or finer.
inline constexpr float FINEST = 1;
/// How many screen pixels one of the image's texels spans now, as the camera shows it.
float PixelsPerTexel(const Image& image);

}  // namespace kiro::timemachine
