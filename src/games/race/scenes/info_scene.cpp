/*
 * Builds the help screen: a heading and a card of three pictures with their explanations, over a
 * meadow. The menu gets an animator for the card alone; heading and back button stay outside it.
 */
#include "app/navigation/scene_names.h"
#include "app/widgets/how_to_card.h"
#include "games/race/menus/game123_info_menu.h"
#include "games/race/scenes/props.h"
#include "games/race/scenes/scenes.h"

namespace kiro::race {

void BuildInfo(Object& scene) {
    auto& menu = AddScreen<Game123InfoMenu>(scene, scene_name::PICTURE_RACE);
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::MEADOW);
    AddHeading(canvas, "So geht das 123-Spiel", 800);
    // The last text promises victory at a lead of three rounds, which follows from SHARE_PER_ROUND
    // in the progress manager; a change there must be made here too.
    Object& card = AddHowToCard(canvas, {0, -80}, {1480, 840},
                                {{"race/help/choose",
                                  "Ihr spielt zu zweit. Setzt euch gegenüber, legt das Tablet in die Mitte "
                                  "und sucht euch ein Tier aus."},
                                 {"race/help/shuffled",
                                  "Was kommt zuerst? Tippe deine Bilder der Reihe nach an. Tippst du ein "
                                  "Bild noch einmal an, kommt es zurück."},
                                 {"race/help/ordered",
                                  "Wer schneller richtig ordnet, gewinnt die Runde. Mit drei Runden "
                                  "Vorsprung hast du das Spiel gewonnen!"}});
    menu.panelAnimator = AddPanelAnimator(card, false);
    // TrackBack is added to the button's click as a further listener.
    AddBackButton(canvas, menu).clicked += Bind(menu, &Game123InfoMenu::TrackBack);
}

}  // namespace kiro::race
