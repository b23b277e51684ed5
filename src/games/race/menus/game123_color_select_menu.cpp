/*
 * Runs the animal select. The method for each animal plays its sound and passes on to Select,
 * which records the choice, switches off the buttons that no longer apply and fades in the
 * background. When both players have chosen, the animals go to ProgressManager and a routine leads
 * to the race scene.
 */
#include "games/race/menus/game123_color_select_menu.h"

#include "app/navigation/scene_names.h"
#include "app/services/tween.h"
#include "engine/input/input.h"
#include "games/race/game123_sound_manager.h"
#include "games/race/menus/game123_select_menu.h"
#include "games/race/round/progress_manager.h"

namespace kiro::race {
namespace {

constexpr const char* SCREEN = "Farbauswahl";
constexpr float FADE_SECONDS = 0.5f;
/// For which both choices stay in view.
constexpr float LOOK_SECONDS = 1;

}  // namespace

void Game123ColorSelectMenu::OnStart() {
    panelAnimator->SetTrigger("FadeIn");
    backBtnAnimator->SetTrigger("FadeIn");
    TRACKING.Page(SCREEN);
}

void Game123ColorSelectMenu::OnFrame() {
    if (Input::Get().BackPressed()) MyBack();
}

void Game123ColorSelectMenu::SelectKiro(bool isBottom) {
    Game123SoundManager::Get().PlayKiro();
    Select(isBottom, KIRO, "Kiro");
}

void Game123ColorSelectMenu::SelectElefant(bool isBottom) {
    Game123SoundManager::Get().PlayElefant();
    Select(isBottom, ELEFANT, "Elefant");
}

void Game123ColorSelectMenu::SelectEnte(bool isBottom) {
    Game123SoundManager::Get().PlayEnte();
    Select(isBottom, ENTE, "Ente");
}

void Game123ColorSelectMenu::Select(bool isBottom, Animal animal, std::string_view clickText) {
    TRACKING.Action(SCREEN, clickText);
    const Orientation player = isBottom ? BOTTOM : TOP;
    // Both children may lift their fingers from the same animal in one frame.
    if (chosen[player] || chosen[Opponent(player)] == animal) return;

    chosen[player] = animal;
    // The chosen button stays on, but another tap on it ends at the check above, after its sound.
    // If the bottom player takes KIRO, that player's ELEFANT and ENTE go off, and the next line
    // takes KIRO from the top player.
    for (Animal other : ANIMALS) buttons[player][other]->interactable = other == animal;
    buttons[Opponent(player)][animal]->interactable = false;
    FadeInBG(*backgrounds[player][animal]);
    if (BothPlayerReady()) Start123Game();
}

void Game123ColorSelectMenu::FadeInBG(CanvasGroup& background) {
    background.Owner().SetActive(true);
    StartRoutine(CanvasGroupAnimations::Fade(background, background.alpha, 1, FADE_SECONDS));
}

void Game123ColorSelectMenu::Start123Game() {
    // Both choices must be set here, since they are read without a check. BothPlayerReady has made
    // sure of it.
    ProgressManager::SetColorTop(*chosen[TOP]);
    ProgressManager::SetColorBottom(*chosen[BOTTOM]);
    // From here on the start screen no longer shows the winner of the last match.
    Game123SelectMenu::winner->reset();
    StartRoutine(Load123Game());
}

Routine Game123ColorSelectMenu::Load123Game() {
    // The wait also covers the second background's fade of 0.5 seconds. With the panel's fade the
    // race loads 1.5 seconds after the last choice.
    co_await Seconds{LOOK_SECONDS};
    panelAnimator->SetTrigger("FadeOut");
    co_await Seconds{FADE_SECONDS};
    Stage::Get().Load("123GameScene");
}

void Game123ColorSelectMenu::MyBack() {
    TRACKING.Navigation(SCREEN, "zurück");
    MenuSoundManager::PlayButtonPressed();
    Stage::Get().Load(scene_name::PICTURE_RACE);
}

}  // namespace kiro::race
