/*
 * Builds the menu canvas with its navigation panel, corner controls and exit dialog, and fills in
 * the references that MainMenu works with. AddMainMenu adds the component first, so that the
 * buttons can be bound to it while they are built. The starting look has to agree with the menu's
 * fields: the panel begins hidden and the close icon disabled, matching isNavVisible at false. The
 * animators' trigger names have to be the ones that MovePanel fires.
 */
#include "app/navigation/scenes/navigation_panel.h"

#include "app/frame/furniture.h"
#include "engine/ui/layouts.h"

namespace kiro {
namespace {

struct Entry {
    const char* name;
    void (MainMenu::*open)();
    const char* picture;
    const char* caption;
};

constexpr Entry ENTRIES[]{
    {"OpenAktuelleSendungScene", &MainMenu::OpenAktuelleSendungScene, "app/entries/episode",
     "Aktuelle Sendung"},
    {"OpenFilme", &MainMenu::OpenFilme, "app/entries/films", "Filme"},
    {"OpenAudio", &MainMenu::OpenAudio, "app/entries/stories", "Hörgeschichten"},
    {"OpenAktuelleSendung", &MainMenu::OpenAktuelleSendung, "app/entries/watch_and_listen",
     "Sehen und Hören"},
    {"OpenGames", &MainMenu::OpenGames, "app/entries/games", "Spiele"},
    {"OpenPhotoGame", &MainMenu::OpenPhotoGame, "app/entries/photo", "Fotoautomat"},
    {"OpenThemen", &MainMenu::OpenThemen, "app/entries/themes", "Themen"},
    {"OpenZeitmaschine", &MainMenu::OpenZeitmaschine, "app/entries/time_machine", "Zeitmaschine"},
    {"OpenMediathek", &MainMenu::OpenMediathek, "app/entries/watch", "Mediathek"},
    {"OpenAktuelles", &MainMenu::OpenAktuelles, "app/entries/news", "Aktuelles"},
    {"OpenMailScene", &MainMenu::OpenMailScene, "app/entries/mail", "Schreib der Kiro"},
    {"OpenHelp", &MainMenu::OpenHelp, "app/entries/help", "Hilfe"},
};

constexpr Vec2 TILE{345, 312};
constexpr float SIDE_CONTROL = 116;

void AddPanel(Object& canvas, MainMenu& menu) {
    Object& panel = AddFill(canvas, "NavigationPanel");
    menu.NavigationPanel = panel.Add<CanvasGroup>();
    menu.NavigationPanel->SetShown(false);

    Object& backdrop = AddFill(panel, "Backdrop");
    backdrop.Add<Panel>(palette::INK.WithAlpha(0.78f));
    backdrop.Add<Blocker>();
    // The backdrop and the tiles have an animator each, so that the dimming can fade while the
    // tiles slide. MovePanel triggers both alongside its own 0.25 s fade of the whole panel, which
    // therefore ends before the last 0.05 s of FadeOut.
    menu.panelAnimatorFade = backdrop.Add<Animator>()
                                 .AddTriggered("FadeIn", Clip{0.2f}.Fade(backdrop, {{0, 0}, {0.2f, 1}}))
                                 .AddTriggered("FadeOut", Clip{0.3f}.Fade(backdrop, {{0, 1}, {0.3f, 0}}));

    Object& tiles = panel.AddChild("Entries");
    // Twelve entries in four columns make three rows: four tiles of 345 with gaps of 26 take 1458
    // across, three of 312 take 988 down. A thirteenth entry would open a fourth row.
    tiles.Add<Grid>(4, TILE, Vec2{26, 26});
    for (const Entry& entry : ENTRIES) {
        Button& button =
            AddPictureButton(tiles, entry.name, entry.picture, entry.caption, anchor::CENTRE, {}, TILE);
        // Only the help's opener clicks by itself.
        if (entry.open != &MainMenu::OpenHelp) button.clicked += Bind(menu, &MainMenu::PlayButtonSound);
        button.clicked += Bind(menu, entry.open);
    }
    // Show overshoots before it settles: the tiles travel from 120 to -12 in 0.22 s, then back to
    // 0. Hide starts at that 0 and ends at 120, where the next Show begins, so neither clip jumps.
    menu.panelAnimator =
        tiles.Add<Animator>()
            .AddTriggered("Show",
                          Clip{0.35f}.Move(tiles, {{0, {0, 120}}, {0.22f, {0, -12}}, {0.35f, {0, 0}}}))
            .AddTriggered("Hide", Clip{0.25f}.Move(tiles, {{0, {0, 0}}, {0.25f, {0, 120}}}));

    // Settings and infos get no click listener of their own, because OpenBehindGate plays the
    // sound.
    AddRoundButton(panel, "OpenSettings", "settings", tone::PAPER, anchor::BOTTOM_RIGHT,
                   {-CORNER_INSET, CORNER_INSET + 140}, SIDE_CONTROL)
        .clicked += Bind(menu, &MainMenu::OpenSettings);
    AddRoundButton(panel, "OpenInfos", "info", tone::PAPER, anchor::BOTTOM_RIGHT,
                   {-CORNER_INSET, CORNER_INSET}, SIDE_CONTROL)
        .clicked += Bind(menu, &MainMenu::OpenInfos);
}

void AddCornerControls(Object& canvas, MainMenu& menu) {
    // The button sits on the canvas, not in the panel, so hiding the panel does not switch it off
    // and it can open the panel again.
    Button& burger = AddRoundButton(canvas, "ToggleShowNavigation", "menu", tone::CORAL, anchor::TOP_RIGHT,
                                    Vec2{-CORNER_INSET});
    burger.clicked += Bind(menu, &MainMenu::PlayButtonSound);
    burger.clicked += Bind(menu, &MainMenu::ToggleShowNavigation);
    // Looked up before the close icon is added to the same button, so that the search cannot
    // return that one instead.
    menu.BurgerImage = burger.Owner().FindBelow<Icon>();
    menu.CloseImage = AddIcon(FaceOf(burger), "close", tone::CORAL.symbol, menu.BurgerImage->Owner().size.x);
    menu.CloseImage->SetEnabled(false);

    // Beside the menu, not below it: the corner's band stays narrow, and the world's tall landmarks (the
    // clock tower's face, the plane's banner) pass beneath it.
    constexpr float MUTE = 100;
    // Both buttons take the same spot and differ in icon and tone; ShowMuteState, first called
    // from OnStart, leaves one of them active. The x offset is the corner inset, half of each
    // control and a gap of 30. ToggleAudio plays its own clicks, so no sound is bound.
    const auto addMute = [&](const char* icon, Tone tone) -> Object& {
        Button& button =
            AddRoundButton(canvas, "ToggleAudio", icon, tone, anchor::TOP_RIGHT,
                           {-CORNER_INSET - (MAIN_CONTROL + MUTE) / 2 - 30, -CORNER_INSET}, MUTE);
        button.clicked += Bind(menu, &MainMenu::ToggleAudio);
        return button.Owner();
    };
    menu.MachSoundAn = addMute("volume_off", tone::INK);
    menu.MachSoundAus = addMute("volume_up", tone::PAPER);
}

void AddExitDialog(Object& canvas, MainMenu& menu) {
    // ToggleExitDialog decides by this layer's alpha. The stay button below calls the same toggle
    // as the back key, which closes the dialog because it is showing at that moment.
    menu.ExitDialog = AddDialogLayer(canvas, "ExitDialog");
    Object& card = AddCard(menu.ExitDialog->Owner(), "Card", anchor::CENTRE, {0, 0}, {1160, 720});
    AddText(card, "Möchtest du schon gehen?", {.size = 66, .color = palette::INK, .bold = true}, anchor::TOP,
            {0, -100}, {1060, 100});
    AddImage(card, "app/cast/kiro_wave", anchor::CENTRE, {0, -120});
    Button& stay = AddPillButton(card, "ToggleExitDialog", "play_arrow", "Weiterspielen", tone::FOREST,
                                 anchor::BOTTOM, {-240, 125}, {560, MAIN_CONTROL});
    stay.clicked += Bind(menu, &MainMenu::PlayButtonSound);
    stay.clicked += Bind(menu, &MainMenu::ToggleExitDialog);
    AddPillButton(card, "ExitApplication", "logout", "Tschüss!", tone::CORAL, anchor::BOTTOM, {300, 125},
                  {440, MAIN_CONTROL})
        .clicked += Bind(menu, &MainMenu::ExitApplication);
}

}  // namespace

MainMenu& AddMainMenu(Object& scene) {
    Object& canvas = AddCanvas(scene, "MainMenu", canvas_order::DIALOG);
    auto& menu = canvas.Add<MainMenu>();
    AddPanel(canvas, menu);
    AddCornerControls(canvas, menu);
    AddExitDialog(canvas, menu);
    return menu;
}

}  // namespace kiro
