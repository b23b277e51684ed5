/*
 * Builds the info page for parents: a row of cards from the TOPICS table, a button to the privacy
 * page on the web and a back button. The InfoMenu is added first, because the handlers of both
 * buttons are bound to it. The cards are fixed text and need no reference in the menu.
 */
#include "app/frame/furniture.h"
#include "app/parents/info_menu.h"
#include "app/parents/scenes/parents_scenes.h"
#include "app/widgets/backdrop.h"
#include "engine/ui/layouts.h"

namespace kiro::parents {
namespace {

struct Topic {
    const char* icon;
    Color color;
    const char* title;
    const char* text;
};

// The cards tell parents what the app stores and sends, so they have to change along with its
// behaviour. Adjacent literals join without a gap, which is why a piece ends with a blank where
// its sentence goes on.
constexpr Topic TOPICS[]{
    {"child_care", palette::LAGOON, "Was Kiro ist",
     "Eine Welt zum Entdecken für Kinder von vier bis neun Jahren: mit Filmen, Hörgeschichten, Wissensthemen "
     "und Spielen. "
     "Lesen muss man dafür nicht.\n\nEs gibt <b>keine Werbung</b>, <b>keine Käufe</b> und <b>kein "
     "Konto</b>."},
    {"save", palette::AMBER, "Was gespeichert wird",
     "Einstellungen, Lieblinge, gesehene Filme, Spielstände, geladene Bilder und Hörbeiträge liegen <b>nur "
     "auf diesem Gerät</b>.\n\n"
     "Das gilt auch für Fotos: Sie kommen in die Galerie oder in die Bilderrahmen und werden nie "
     "verschickt."},
    {"send", palette::BERRY, "Was gesendet wird",
     "Filme, Hörbeiträge und Themen lädt die App aus dem Internet.\n\nZwei Messdienste erfahren unter einer "
     "zufälligen Kennung, "
     "was geöffnet und angetippt wird. Das lässt sich in den <b>Einstellungen</b> abschalten."},
};

void AddTopic(Object& row, const Topic& topic) {
    Object& card = AddCard(row, "Topic", anchor::CENTRE, {0, 0}, {570, 660});
    Object& badge = AddBox(card, "Badge", anchor::TOP_LEFT, {76, -76}, {88, 88});
    badge.Add<Panel>(topic.color, Panel::ROUND);
    AddIcon(badge, topic.icon, palette::PAPER, 56);
    AddText(card, topic.title, {.size = 40, .color = palette::INK, .bold = true, .alignment = anchor::LEFT},
            anchor::TOP, {58, -76}, {420, 70});
    // The badge reaches down to 76 + 44 = 120, so the text begins below it at 145. Markup is on
    // for the bold tags in TOPICS.
    AddFill(card, "Text", {40, 145, 36, 24})
        .Add<Label>(
            topic.text,
            TextStyle{.size = 35, .color = palette::INK, .alignment = anchor::TOP_LEFT, .markup = true});
}

}  // namespace

void BuildInfoScene(Object& scene) {
    auto& menu = AddScreen<InfoMenu>(scene, "StartScene");
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::MEADOW);
    AddHeading(canvas, "Infos für Eltern");

    Object& row = canvas.AddChild("Topics", {0, 0});
    // Three cards of 570 and two gaps of 36 take up 1782.
    row.Add<Stack>(Stack::Direction::ACROSS, 36);
    for (const Topic& topic : TOPICS) AddTopic(row, topic);

    Button& privacy = AddPillButton(canvas, "OpenDatenschutz", "shield", "Datenschutz im Web", tone::SEA,
                                    anchor::CENTRE, {0, -435}, {700, 124});
    privacy.clicked += Bind(menu, &DefaultMenu::PlayButtonSound);
    privacy.clicked += Bind(menu, &InfoMenu::OpenDatenschutz);
    // AddBackButton returns its button, which lets the page add a handler that reports the way
    // back.
    AddBackButton(canvas, menu).clicked += Bind(menu, &InfoMenu::TrackBack);
}

}  // namespace kiro::parents
