#pragma once

#include "app/frame/basics.h"
#include "app/widgets/palette.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The cut-paper controls. Each is placed with its middle at `position` from a point of its parent's box.
namespace kiro {

/// The side of a main control, and the least of any, in canvas units.
inline constexpr float MAIN_CONTROL = 150;
inline constexpr float SMALLEST_CONTROL = 88;
/// From a corner of the screen to the middle of the main control in it.
inline constexpr float CORNER_INSET = 105;
inline constexpr Color SHADOW = palette::INK.WithAlpha(0.25f);

/// The colours of a control.
struct Tone {
    Color face;
    Color rim;
    Color symbol = palette::PAPER;
};

namespace tone {
inline constexpr Tone CORAL{palette::CORAL, palette::CORAL_SHADE};
inline constexpr Tone SUN{palette::SUN, palette::SUN_SHADE, palette::INK};
inline constexpr Tone AMBER{palette::AMBER, palette::AMBER_SHADE};
inline constexpr Tone FOREST{palette::FOREST, palette::FOREST_SHADE};
inline constexpr Tone LAGOON{palette::LAGOON, palette::LAGOON_SHADE};
inline constexpr Tone SEA{palette::SEA, palette::SEA_SHADE};
inline constexpr Tone BERRY{palette::BERRY, palette::BERRY_SHADE};
inline constexpr Tone INK{palette::INK_TINT, palette::INK};
inline constexpr Tone PAPER{palette::PAPER, palette::PAPER_SHADE, palette::INK};
}  // namespace tone

/// A button with a rim and a shadow, and nothing on it yet; `FaceOf` is where that goes.
Button& AddBlankButton(Object& parent, std::string name, Tone tone, Vec2 anchorPoint, Vec2 position,
                       Vec2 size, float radius = Panel::ROUND);
Object& FaceOf(const Button& button);
/// Recolours a button of this kit, with the symbol and the text on its face.
void SetTone(const Button& button, Tone tone);

/// One symbol of the icon font.
Button& AddRoundButton(Object& parent, std::string name, std::string icon, Tone tone, Vec2 anchorPoint,
                       Vec2 position, float diameter = MAIN_CONTROL);
/// A symbol (which may be left out) with a text beside it.
Button& AddPillButton(Object& parent, std::string name, std::string icon, std::string text, Tone tone,
                      Vec2 anchorPoint, Vec2 position, Vec2 size);
/// A picture on a paper card, with a caption (which may be left out) under it.
Button& AddPictureButton(Object& parent, std::string name, Sprite picture, std::string caption,
                         Vec2 anchorPoint, Vec2 position, Vec2 size);

/// A sheet of paper with round corners and a shadow.
Object& AddCard(Object& parent, std::string name, Vec2 anchorPoint, Vec2 position, Vec2 size,
                Color color = palette::PAPER);
Label& AddText(Object& parent, std::string text, TextStyle style, Vec2 anchorPoint, Vec2 position, Vec2 size);
Icon& AddIcon(Object& parent, std::string icon, Color color, float size, Vec2 anchorPoint = anchor::CENTRE,
              Vec2 position = Vec2{0});
/// A screen's name on a strip of paper, at the top between the corner controls.
Label& AddHeading(Object& canvas, std::string text, float width = 760);
/// A hidden layer that dims the screen and keeps touches from it.
CanvasGroup& AddDialogLayer(Object& canvas, std::string name);

}  // namespace kiro
