/*
 * Builds the settings page from two cards of three rows each, switches on the left and resets on
 * the right. AddRow makes the same row for both and binds its button to a SettingsMenu method;
 * AddSwitches and AddResets then put their own pictures on the button. They also hand the menu the
 * buttons, labels and pictures that it updates later. The menu dereferences these in StartScreen,
 * so a reference left out here would fail there.
 */
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/parents/scenes/scenes.h"
#include "app/parents/settings_menu.h"
#include "app/widgets/backdrop.h"

namespace kiro::parents {
namespace {

constexpr Vec2 CARD{860, 740};
constexpr Vec2 CONTROL{180, 100};
constexpr float ROW_PITCH = 200;

struct RowText {
    const char* name;
    const char* icon;
    const char* caption;
    const char* explanation;
};

// The two parts of a finished row that callers may have to pass on to the menu.
struct Row {
    Label& caption;
    Button& button;
};

Object& AddColumn(Object& canvas, float x, std::string title) {
    Object& card = AddCard(canvas, "Column", anchor::CENTRE, {x, -50}, CARD);
    AddText(card, std::move(title), {.size = 50, .color = palette::SEA_SHADE, .bold = true}, anchor::TOP,
            {0, -66}, {760, 80});
    return card;
}

// A tap on the row's button runs `operation` on the menu, after the handler for the sound, which
// is added first.
Row AddRow(Object& column, int index, const RowText& text, Tone tone, SettingsMenu& menu,
           void (SettingsMenu::*operation)()) {
    // Rows are 200 high and centred 220, 420 and 620 below the top of the card, so the third ends
    // at 720 of 740 and a fourth would not fit.
    Object& row = AddBox(column, "Row", anchor::TOP, {0, -220 - ROW_PITCH * index}, {CARD.x - 80, ROW_PITCH});
    AddBox(row, "Rule", anchor::TOP, {0, 0}, {row.size.x, 3}).Add<Panel>(palette::PAPER_SHADE);
    AddIcon(row, text.icon, palette::SEA, 76, anchor::LEFT, {40, 0});
    // Positions are those of the centres: in a row of 780 both texts run from 100 to 580, and the
    // button takes 600 to 780.
    Label& caption = AddText(row, text.caption,
                             {.size = 42, .color = palette::INK, .bold = true, .alignment = anchor::LEFT},
                             anchor::LEFT, {340, 46}, {480, 60});
    AddText(row, text.explanation, {.size = 32, .color = palette::INK_TINT, .alignment = anchor::TOP_LEFT},
            anchor::LEFT, {340, -34}, {480, 96});

    Button& button = AddBlankButton(row, text.name, tone, anchor::RIGHT, {-CONTROL.x / 2, 0}, CONTROL);
    button.clicked += Bind(menu, &DefaultMenu::PlayButtonSound);
    button.clicked += Bind(menu, operation);
    return {caption, button};
}

// Lays two complete pictures over each other on the button's face. SettingsMenu::UpdateToggleBtn
// shows one and hides the other, so nothing is redrawn or moved at a tap.
SettingsMenu::SwitchPictures AddSwitchPictures(const Button& button) {
    const auto add = [&](Color track, float side, const char* icon) -> Object& {
        Object& picture = AddFill(FaceOf(button), "Position");
        picture.Add<Panel>(track, Panel::ROUND);
        // The side is 1 for right and -1 for left. The knob's outer edge lies 43 + 38 = 81 from
        // the middle, inside the control's half width of 90.
        Object& knob = AddBox(picture, "Knob", anchor::CENTRE, {side * 43, 0}, {76, 76});
        knob.Add<Panel>(palette::PAPER, Panel::ROUND);
        AddIcon(knob, icon, track, 54);
        return picture;
    };
    // The order is that of SwitchPictures, on before off.
    return {add(palette::FOREST, 1, "check"), add(palette::STONE_SHADE, -1, "close")};
}

void AddSwitches(Object& column, SettingsMenu& menu) {
    const Row tracking = AddRow(column, 0,
                                {"ToggleNutzung", "insights", "Nutzungsmessung",
                                 "Meldet ohne Namen, welche Bereiche geöffnet werden."},
                                tone::PAPER, menu, &SettingsMenu::ToggleNutzung);
    const Row wifi = AddRow(column, 1,
                            {"ToggleVideos", "wifi", "Videos nur im WLAN",
                             "Gilt auch für Hörbeiträge und schont das Datenvolumen."},
                            tone::PAPER, menu, &SettingsMenu::ToggleVideos);
    const Row player = AddRow(column, 2,
                              {"ToggleExternVideoplayer", "open_in_new", "Externer Player",
                               "Spielt Videos und Hörbeiträge im Player des Geräts ab."},
                              tone::PAPER, menu, &SettingsMenu::ToggleExternVideoplayer);
    menu.ToggleTrackingImage = AddSwitchPictures(tracking.button);
    menu.ToggleWlanVideosImage = AddSwitchPictures(wifi.button);
    menu.ToggleExternVideoplayerImage = AddSwitchPictures(player.button);
    // The menu needs this row's button and caption as well, since it disables the one and
    // recolours the other where the device is not an Android one.
    menu.ExternVideoplayerBtn = player.button;
    menu.ExternVideoplayerLabel = player.caption;
    menu.DisabledColor = palette::STONE;
}

void AddResets(Object& column, SettingsMenu& menu) {
    // Returns the button because the menu disables it while there is nothing to reset.
    const auto add = [&](int index, const RowText& text, void (SettingsMenu::*reset)()) -> Button& {
        Button& button = AddRow(column, index, text, tone::CORAL, menu, reset).button;
        AddIcon(FaceOf(button), "delete", palette::PAPER, 64);
        return button;
    };
    menu.ResetFavFilmsBtn =
        add(0, {"ResetFavFilms", "favorite", "Lieblingsfilme", "Entfernt alle Herzen von den Filmen."},
            &SettingsMenu::ResetFavFilms);
    menu.ResetViewdFilmsBtn = add(
        1, {"ResetViewdFilms", "visibility", "Gesehene Filme", "Zeigt alle Filme wieder als ungesehen an."},
        &SettingsMenu::ResetViewdFilms);
    menu.ResetFavHoerspieleBtn = add(2,
                                     {"ResetFavHoerspiele", "headphones", "Lieblingshörspiele",
                                      "Entfernt alle Herzen von den Hörbeiträgen."},
                                     &SettingsMenu::ResetFavHoerspiele);
    // The button's parent is its row, so the count lands beside the caption, at the same height of
    // 46. It spans 430 to 590 and ends before the button at 600. ResetViewdFilmsBtn must be set by
    // then.
    menu.AnzahlGeseheneVideosLabel = AddText(*menu.ResetViewdFilmsBtn->Owner().Parent(), "",
                                             {.size = 40, .color = palette::INK, .alignment = anchor::LEFT},
                                             anchor::LEFT, {510, 46}, {160, 60});
}

}  // namespace

void BuildSettingsScene(Object& scene) {
    auto& menu = AddScreen<SettingsMenu>(scene, scene_name::WORLD);
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::MEADOW);
    AddHeading(canvas, "Einstellungen");
    // Cards of 860 centred at -455 and 455 leave a gap of 50 between them.
    AddSwitches(AddColumn(canvas, -455, "Ein und aus"), menu);
    AddResets(AddColumn(canvas, 455, "Zurücksetzen"), menu);
    AddBackButton(canvas, menu);
}

}  // namespace kiro::parents
