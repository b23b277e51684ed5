/*
 * Builds the screen on which both players pick an animal, each on a half turned towards them. The
 * grounds with their hidden homes come first, then the divider, then one panel with the questions
 * and buttons of both halves. Game123ColorSelectMenu receives the backgrounds, buttons and
 * animators by player and animal, and each click tells it which side chose.
 */
#include "games/race/game123_sound_manager.h"
#include "games/race/menus/game123_color_select_menu.h"
#include "games/race/scenes/props.h"
#include "games/race/scenes/scenes.h"

namespace kiro::race {
namespace {

struct Choice {
    const char* name;
    // Takes true for the bottom player and false for the top one.
    void (Game123ColorSelectMenu::*select)(bool);
};

// Indexed by animal, so the entries must keep the order of ANIMAL_LOOKS.
constexpr PerAnimal<Choice> CHOICES = {{{"SelectKiro", &Game123ColorSelectMenu::SelectKiro},
                                        {"SelectElefant", &Game123ColorSelectMenu::SelectElefant},
                                        {"SelectEnte", &Game123ColorSelectMenu::SelectEnte}}};

Button& AddAnimalButton(Object& panel, Game123ColorSelectMenu& menu, Orientation player, Animal animal) {
    constexpr float SPACING = 440;
    const bool isBottom = player == BOTTOM;
    // The side is part of the name, as in "SelectKiro:true" for the bottom player, so that the six
    // buttons differ. Counted from the elephant in the middle, the centres lie at -440, 0 and 440;
    // with a width of 390 that leaves gaps of 50.
    Button& button =
        AddBlankButton(panel, fmt::format("{}:{}", CHOICES[animal].name, isBottom), ANIMAL_LOOKS[animal].tone,
                       anchor::CENTRE, {SPACING * static_cast<float>(animal - ELEFANT), -66}, {390, 330}, 56);
    button.restingAlpha = 0.25f;
    button.clicked += Bind(menu, CHOICES[animal].select, isBottom);
    AddFill(FaceOf(button), "Paper", Margins::All(16)).Add<Panel>(palette::SKY, 42);
    AddAnimal(FaceOf(button), animal, anchor::BOTTOM, {0, 30}, 0.85f);
    return button;
}

void AddGround(Object& canvas, Game123ColorSelectMenu& menu, Orientation player) {
    Object& half = AddHalf(canvas, player);
    half.Add<Panel>(palette::SAND_TINT).bottomColor = palette::SAND_SHADE;
    for (float x : {-960.f, -320.f, 320.f, 960.f})
        AddImage(half, "app/backdrops/bunting", anchor::TOP, {x, -16});
    for (Animal animal : ANIMALS) {
        menu.backgrounds[player][animal] = AddHome(half, animal).Add<CanvasGroup>();
        // The home is also inactive, as AddHome leaves it, so showing it takes both switching it
        // on and raising its alpha.
        menu.backgrounds[player][animal]->alpha = 0;
    }
}

void AddChoices(Object& parent, Game123ColorSelectMenu& menu, Orientation player) {
    Object& panel = AddHalf(parent, player);
    Object& question = AddCard(panel, "Question", anchor::CENTRE, {0, 172}, {560, 88});
    AddFill(question, "Text")
        .Add<Label>("Wer willst du sein?", TextStyle{.size = 50, .color = palette::INK, .bold = true});
    for (Animal animal : ANIMALS) menu.buttons[player][animal] = AddAnimalButton(panel, menu, player, animal);
}

}  // namespace

void BuildAnimalSelect(Object& scene) {
    AddMenuSounds(scene);
    scene.AddChild("Sounds").Add<Game123SoundManager>();
    auto& menu = scene.AddChild("Menu").Add<Game123ColorSelectMenu>();
    Object& canvas = AddCanvas(scene);
    for (Orientation player : BOTH_PLAYERS) AddGround(canvas, menu, player);
    AddDivider(canvas);
    Object& panel = AddFill(canvas, "Choices");
    for (Orientation player : BOTH_PLAYERS) AddChoices(panel, menu, player);
    menu.panelAnimator = AddPanelAnimator(panel, false);

    Button& back = AddBackButton(canvas);
    back.clicked += Bind(menu, &Game123ColorSelectMenu::MyBack);
    // The back button lies outside the panel and needs an animator of its own to move with it.
    menu.backBtnAnimator = AddPanelAnimator(back.Owner(), false);
}

}  // namespace kiro::race
