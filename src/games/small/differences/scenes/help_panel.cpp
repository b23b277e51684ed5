/*
 * Adds a round button and the dialog layer with a picture, a short instruction and a button to
 * close it. Both buttons play the click sound and run the action they were given. Showing and
 * hiding is left to the caller, which gets the layer's canvas group back for it.
 */
#include "app/frame/furniture.h"
#include "games/small/differences/scenes/differences_scenes.h"

namespace kiro::small {

CanvasGroup& AddDifferencesHelp(Object& canvas, Action show, Action hide) {
    Button& open = AddRoundButton(canvas, "ShowHelpUI", "help_outline", tone::SUN, anchor::TOP_RIGHT,
                                  Vec2{-CORNER_INSET});
    open.clicked += MenuSoundManager::PlayButtonPressed;
    open.clicked += std::move(show);

    CanvasGroup& layer = AddDialogLayer(canvas, "Help");
    Object& card = AddCard(layer.Owner(), "Card", anchor::CENTRE, {0, 30}, {1200, 820}, palette::SAND_TINT);
    AddImage(card, "small/differences/lesson", anchor::CENTRE, {0, 130}, 1.25f);
    AddText(card, "Die beiden Bilder sind nicht ganz gleich.\nTippe auf alles, was anders ist!",
            {.size = 50, .color = palette::INK, .bold = true}, anchor::BOTTOM, {0, 200}, {1100, 150});
    Button& close = AddRoundButton(card, "HideHelpUI", "check", tone::FOREST, anchor::BOTTOM, {0, 0}, 170);
    close.clicked += MenuSoundManager::PlayButtonPressed;
    close.clicked += std::move(hide);
    return layer;
}

}  // namespace kiro::small
