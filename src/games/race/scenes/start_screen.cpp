/*
 * Builds the race's start screen, which also celebrates the winner of a match. One panel holds a
 * default layout, a winner layout for each player and a cheering figure of each animal;
 * Game123SelectMenu gets them all and can choose among them. Each layout has its own mode toggle
 * and start button, made by AddControls and bound to the same menu methods.
 */
#include "app/navigation/scene_names.h"
#include "app/widgets/confetti.h"
#include "app/widgets/motions.h"
#include "games/race/game123_sound_manager.h"
#include "games/race/menus/game123_select_menu.h"
#include "games/race/scenes/props.h"
#include "games/race/scenes/scenes.h"

namespace kiro::race {
namespace {

// Fills the whole face of the toggle. The indicators for both modes lie on top of each other
// there, so only one of them should be visible at a time.
Object& AddModeIndicator(Object& face, const char* cards, const char* word) {
    Object& indicator = AddFill(face, "Mode");
    AddImage(indicator, cards, anchor::CENTRE, {0, 34});
    AddText(indicator, word, {.size = 52, .color = palette::INK, .bold = true}, anchor::BOTTOM, {0, 52},
            {400, 70});
    return indicator;
}

/// The mode toggle and the start button, side by side.
void AddControls(Object& layout, Game123SelectMenu& menu, Vec2 centre) {
    // Around the centre, the toggle reaches from -410 to 90 and the start button from 150 to 410,
    // so the pair is centred with a gap of 60.
    Button& toggle = AddBlankButton(layout, "ToggleMode", tone::SUN, anchor::CENTRE, centre - Vec2{160, 0},
                                    {500, 240}, 48);
    toggle.clicked += Bind(menu, &Game123SelectMenu::ToggleMode);
    // Runs once for each layout, so both lists end up with three entries, and a change of mode has
    // to reach every one of them.
    menu.leichtPanels.emplace_back(AddModeIndicator(FaceOf(toggle), "race/table/easy", "leicht"));
    menu.schwierigPanels.emplace_back(AddModeIndicator(FaceOf(toggle), "race/table/hard", "schwierig"));
    AddIcon(FaceOf(toggle), "sync", palette::AMBER_SHADE, 60, anchor::BOTTOM_RIGHT, {-56, 50});

    Button& start = AddRoundButton(layout, "Start123Game", "play_arrow", tone::FOREST, anchor::CENTRE,
                                   centre + Vec2{280, 0}, 260);
    start.clicked += Bind(menu, &Game123SelectMenu::Start123Game);
    InPixelSteps(start.Owner())
        .Add<Animator>(Clip{1.4f}
                           .Loop()
                           .PosedAt(WAITING_POSES_PER_SECOND)
                           .Scale(start.Owner(), {{0, 1}, {0.7f, 1.06f}, {1.4f, 1}}));
}

void AddDefaultLayout(Object& panel, Game123SelectMenu& menu) {
    Object& layout = AddFill(panel, "Layout");
    Object& title = AddImage(layout, "race/table/title", anchor::CENTRE, {0, 320});
    InPixelSteps(title).Add<Animator>(
        Clip{4}.Loop().PosedAt(WAITING_POSES_PER_SECOND).Turn(title, {{0, -1.5f}, {2, 1.5f}, {4, -1.5f}}));
    AddControls(layout, menu, {0, 0});
    AddAnimal(layout, ELEFANT, anchor::BOTTOM, {-560, 50}, 1.1f);
    AddAnimal(layout, KIRO, anchor::BOTTOM, {0, 40}, 1.1f);
    // Mirrors the duck by its stand. The breathing clip scales the figure inside, so it does not
    // undo the flip.
    AddAnimal(layout, ENTE, anchor::BOTTOM, {540, 50}, 1.1f).localScale.x *= -1;
    menu.defaultPanel = layout;
}

void AddWinnerLayout(Object& panel, Game123SelectMenu& menu, Orientation player) {
    // Turned as a whole, so that ribbon, cup and controls all face the winner.
    Object& layout = AddFill(panel, "Layout").SetAngle(Facing(player));
    Object& ribbon = AddCard(layout, "Ribbon", anchor::CENTRE, {0, 380}, {1100, 170});
    // Starts empty; the menu holds the label by player, to fill in the winner's line.
    menu.siegerTexts[player] =
        AddFill(ribbon, "Text").Add<Label>("", TextStyle{.size = 96, .color = palette::INK, .bold = true});
    Object& cup = AddImage(layout, "race/table/cup", anchor::BOTTOM, {-110, 220}, 1.3f);
    InPixelSteps(cup).Add<Animator>(
        Clip{2}.Loop().PosedAt(WAITING_POSES_PER_SECOND).Turn(cup, {{0, -5}, {1, 5}, {2, -5}}));
    AddControls(layout, menu, {400, 60});
    AddConfetti(layout).style.playOnStart = true;
    menu.winnerPanels[player] = layout;
}

}  // namespace

void BuildStartScreen(Object& scene) {
    scene.AddChild("Sounds").Add<Game123SoundManager>();
    auto& menu = AddScreen<Game123SelectMenu>(scene, scene_name::GAMES_HUB);
    Object& canvas = AddCanvas(scene);
    // The winner is read while the scene is being built, so it must be set before that. Without
    // one, the backdrop faces the bottom player.
    AddBackdrop(canvas, Backdrop::MEADOW).SetAngle(Facing(Game123SelectMenu::winner->value_or(BOTTOM)));

    Object& panel = AddFill(canvas, "Panel");
    AddDefaultLayout(panel, menu);
    for (Orientation player : BOTH_PLAYERS) AddWinnerLayout(panel, menu, player);
    for (Animal animal : ANIMALS) {
        // Kept apart from the winner layouts because either player can win with any animal: two
        // layouts and three figures cover all six cases.
        Object& place = AddFill(panel, "Winner");
        AddAnimal(place, animal, anchor::BOTTOM, {-540, 80}, 1.7f, Mood::CHEERING);
        place.SetActive(false);
        menu.winningAnimals[animal] = place;
    }
    menu.panelAnimator = AddPanelAnimator(panel, false);

    // This button and the info button belong to the canvas, not the panel, so the panel's animator
    // does not move them.
    Button& back = AddBackButton(canvas);
    back.clicked += Bind(menu, &Game123SelectMenu::PlayButtonSound);
    back.clicked += Bind(menu, &Game123SelectMenu::MyBack);
    // The negative inset moves the button left and down from the corner, into the screen.
    AddRoundButton(canvas, "ShowInfoScreen", "info", tone::SEA, anchor::TOP_RIGHT, Vec2{-CORNER_INSET})
        .clicked += Bind(menu, &Game123SelectMenu::ShowInfoScreen);
}

}  // namespace kiro::race
