/*
 * Opens the games of the hub from one table. A start operation first calls `Choose`, which reports
 * the game, stores where Kiro will return and clicks; `CloseAndLoad` then closes the curtain,
 * hides the panel and loads the scene after a delay. When the flag for a game opened from the
 * world is set, the hub loads the world instead of showing itself.
 */
#include "app/navigation/game_select_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/navigation/scene_names.h"

namespace kiro {

void GameSelectMenu::StartScreen() {
    // Reading the flag also clears it, so the next visit shows the hub as usual. The check comes
    // first so that a mere passage neither plays the panel's entrance nor reports a page view.
    if (std::exchange(*s_jumpToWorld, false)) {
        Stage::Get().Load(scene_name::WORLD);
        return;
    }
    DefaultMenu::StartScreen();
    panelAnimator->SetTrigger("Show");
    WebtrekkManager::Get().CompletePianoAnalyticsPixel("Navigation", "Spiele", "Startseite");
}

// Kiro comes back beside the asteroid, and from the spot-the-difference entry to the robot's place on the
// surface, not where the world's own openers of these games leave him.
const std::array<GameEntry, GameSelectMenu::GAMES> GameSelectMenu::ENTRIES{{
    {"StartWakeboardGame", &GameSelectMenu::StartWakeboardGame, scene_name::WAKEBOARD, "Wakeboardspiel",
     return_x::GAMES, Level::UNDER_WATER, "wakeboard", "Wakeboard"},
    {"StartSensoGame", &GameSelectMenu::StartSensoGame, scene_name::ASTEROIDS, "Sensospiel", 22,
     Level::SURFACE, "asteroids", "Asteroiden"},
    {"StartPipeGame", &GameSelectMenu::StartPipeGame, scene_name::PIPE_GAME, "Röhrenspiel", return_x::PIPE,
     Level::UNDER_GROUND, "pipes", "Röhrenspiel"},
    {"Start123Game", &GameSelectMenu::Start123Game, scene_name::PICTURE_RACE, "123Spiel",
     return_x::NUMBER_SIGNS, Level::SURFACE, "picture_race", "123-Spiel"},
    {"StartDizozodoGame", &GameSelectMenu::StartDizozodoGame, scene_name::ROBOT, "Dizozodospiel",
     return_x::ROBOT, Level::SURFACE, "robot", "Roboterspiel"},
    {"StartFehlersucheGame", &GameSelectMenu::StartFehlersucheGame, scene_name::DIFFERENCES,
     "Fehlersuchspiel", return_x::ROBOT, Level::SURFACE, "differences", "Fehlersuche"},
}};

void GameSelectMenu::StartWakeboardGame() {
    Choose(WAKEBOARD);
    CloseAndLoad(LoadWakeboardGame);
}

void GameSelectMenu::StartSensoGame() {
    Choose(SENSO);
    CloseAndLoad(LoadSensoGame);
}

void GameSelectMenu::StartPipeGame() {
    Choose(PIPE);
    // Kiro returns from this game under ground, so the lift must not be noted as up at the
    // surface.
    LiftState::isActivated = false;
    CloseAndLoad(LoadPipeGame);
}

void GameSelectMenu::Start123Game() {
    Choose(RACE);
    CloseAndLoad(Load123Game);
}

void GameSelectMenu::StartDizozodoGame() {
    Choose(DIZOZODO);
    // The choice is reported at once, but the curtain waits for `ROBOT_WAIT`. With the default
    // delay the scene loads about 3.6 + 0.5 = 4.1 s after the tap.
    StartRoutine(LoadDizoZodoDelayed());
}

void GameSelectMenu::StartFehlersucheGame() {
    Choose(FEHLERSUCHE);
    LoadFehlersucheDelayed();
}

void GameSelectMenu::TrackBack() {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Navigation", "Spiele", "Startseite",
                                                                 "Zurück");
}

void GameSelectMenu::Choose(Game game) {
    // The enum value is the index into the table, so both must keep the same order.
    const GameEntry& entry = ENTRIES[game];
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Spiele", "Startseite", "", entry.gameText);
    // For the wakeboard game this stores x = 142 and y = -12.75 and sets the under-water flag; for
    // the robot it stores x = 116 and y = -2.25 and clears the flag.
    ReturnPosition::ReturnTo(entry.returnX, entry.level);
    PlayButtonSound();
}

void GameSelectMenu::CloseAndLoad(Action load) {
    Preloader::Find()->FadeInBlende(Preloader::BLEND);
    // The default delay of 0.5 s is longer than the curtain's 0.25 s, so the scene changes behind
    // a closed curtain. A delay below `BLEND` would let the change be seen.
    CallLater(sceneTransitionDelay, std::move(load));
    panelAnimator->SetTrigger("Hide");
}

Routine GameSelectMenu::LoadDizoZodoDelayed() {
    co_await Seconds{ROBOT_WAIT};
    CloseAndLoad(LoadDizozodoGame);
}

void GameSelectMenu::LoadFehlersucheDelayed() {
    CloseAndLoad([] { Load(FEHLERSUCHE); });
}

}  // namespace kiro
