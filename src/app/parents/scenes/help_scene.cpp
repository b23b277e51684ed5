/*
 * Builds the help page, on which each card pairs the picture of a gesture with a caption. The
 * GESTURES table holds the content, and a loop turns its entries into cards. Nothing but the back
 * button needs the screen, so AddScreen is called without a type of its own.
 */
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/parents/scenes/scenes.h"
#include "app/widgets/backdrop.h"
#include "engine/ui/layouts.h"

namespace kiro::parents {

void BuildHelpScene(Object& scene) {
    constexpr std::pair<const char*, const char*> GESTURES[]{
        {"app/parents/help_walk", "Ziehen und halten: Kiro läuft"},
        {"app/parents/help_tap", "Antippen: Es passiert etwas"},
        {"app/parents/help_swipe", "Wischen: Weiterblättern"},
        {"app/parents/help_drag", "Schieben: Teile ablegen"},
        {"app/parents/help_menu", "Das Menü zeigt dir alles"},
        {"app/parents/help_back", "Der Pfeil bringt dich zurück"},
    };
    constexpr Vec2 CARD{510, 404};

    auto& menu = AddScreen(scene, scene_name::WORLD);
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::SEABED);
    AddHeading(canvas, "So geht’s");

    Object& cards = canvas.AddChild("Gestures", {0, -75});
    // Six cards in three columns give two rows, 3 * 510 + 2 * 34 = 1598 wide and 2 * 404 + 34 =
    // 842 high. A seventh would start a third row.
    cards.Add<Grid>(3, CARD, Vec2{34, 34});
    for (const auto& [picture, caption] : GESTURES) {
        Object& card = AddCard(cards, "Gesture", anchor::CENTRE, {}, CARD);
        AddImage(card, picture, anchor::TOP, {0, -177}, 0.96f);
        AddText(card, caption, {.size = 33, .color = palette::INK, .bold = true}, anchor::BOTTOM, {0, 34},
                {CARD.x - 30, 56});
    }
    AddBackButton(canvas, menu);
}

}  // namespace kiro::parents
