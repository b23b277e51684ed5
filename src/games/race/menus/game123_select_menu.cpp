/*
 * Runs the start screen of the race. The static winner, which GUIMenu sets at the end of a match,
 * decides between the default panel and a winner's panel. The mode is kept in the preferences,
 * where the level generator reads it when it deals. From here the player goes on to the animal
 * select or the info scene, or leaves the game.
 */
#include "games/race/menus/game123_select_menu.h"

#include "app/services/preference_keys.h"
#include "engine/graphics/screen.h"
#include "engine/storage/preferences.h"
#include "games/race/game123_sound_manager.h"
#include "games/race/round/progress_manager.h"

namespace kiro::race {
namespace {

// The number is stored, and the level generator compares it with 0, so EASY must keep this value.
constexpr int EASY = 0;
constexpr int HARD = 1;
constexpr int SMOOTH_SAMPLES = 4;
constexpr const char* SCREEN = "Startseite";

struct Triumph {
    const char* line;
    void (Game123SoundManager::*play)();
};

// In the order of Animal, which is the index: KIRO, ELEFANT, ENTE.
constexpr PerAnimal<Triumph> TRIUMPHS = {{{"Die Kiro gewinnt!", &Game123SoundManager::PlayKiroSpringt},
                                          {"Der Elefant gewinnt!", &Game123SoundManager::PlayElefant},
                                          {"Die Ente gewinnt!", &Game123SoundManager::PlayEnte}}};

}  // namespace

void Game123SelectMenu::StartScreen() {
    DefaultMenu::StartScreen();
    TRACKING.Page(SCREEN);
    // This lasts beyond the scene: going on to the race leaves it at 4, and MyBack sets it to 0.
    Screen::Get().antiAliasing = SMOOTH_SAMPLES;
    panelAnimator->SetTrigger("Show");
    mode = Preferences::Get().GetInt(PreferenceKeys::GAME_123_MODE, EASY);
    UpdateModeToggle(mode);

    defaultPanel->SetActive(!*winner);
    // An empty winner equals neither player, so both panels go off.
    for (Orientation player : BOTH_PLAYERS) winnerPanels[player]->SetActive(player == *winner);
    if (*winner) ShowWinner(**winner);
}

void Game123SelectMenu::ShowWinner(Orientation player) {
    const Animal animal = ProgressManager::AnimalOf(player);
    winningAnimals[animal]->SetAngle(Facing(player)).SetActive(true);
    siegerTexts[player]->text = TRIUMPHS[animal].line;
    Game123SoundManager::Get().PlayFanfare();
    std::invoke(TRIUMPHS[animal].play, Game123SoundManager::Get());
}

void Game123SelectMenu::UpdateModeToggle(int shownMode) {
    // A stored value other than HARD is shown as easy.
    for (const auto& panel : leichtPanels) panel->SetActive(shownMode != HARD);
    for (const auto& panel : schwierigPanels) panel->SetActive(shownMode == HARD);
}

void Game123SelectMenu::ToggleMode() {
    mode = mode == HARD ? EASY : HARD;
    Preferences::Get().SetInt(PreferenceKeys::GAME_123_MODE, mode);
    Preferences::Get().Save();
    UpdateModeToggle(mode);
    TRACKING.Action(SCREEN, mode == HARD ? "Spielmodus schwierig" : "Spielmodus leicht");
}

void Game123SelectMenu::Start123Game() {
    constexpr float DELAY = 0.5f;
    TRACKING.Page(SCREEN, "Starten");
    PlayButtonSound();
    // Leaves the panel half a second to fade out before the scene changes.
    CallLater(DELAY, [this] { Load123Game(); });
    panelAnimator->SetTrigger("FadeOut");
}

void Game123SelectMenu::ShowInfoScreen() {
    TRACKING.Navigation(SCREEN, "Info");
    PlayButtonSound();
    Stage::Get().Load("123GameInfoScene");
}

void Game123SelectMenu::MyBack() {
    TRACKING.Navigation(SCREEN, "Zurück");
    // The winner is static and would otherwise still be shown when the game is entered again.
    winner->reset();
    Screen::Get().antiAliasing = 0;
    Back();
}

}  // namespace kiro::race
