#include "app/navigation/game_select_menu.h"

#include "analytics/webtrekk_manager.h"

namespace kiro {

void GameSelectMenu::StartScreen() {
    if (std::exchange(*s_jumpToWorld, false)) {
        Stage::Get().Load("StartScene");
        return;
    }
    DefaultMenu::StartScreen();
    panelAnimator->SetTrigger("Show");
    WebtrekkManager::Get().CompletePianoAnalyticsPixel("Navigation", "Spiele", "Startseite");
}

void GameSelectMenu::StartWakeboardGame() {
    Choose("Wakeboardspiel", 142, Level::UNDER_WATER);
    CloseAndLoad(LoadWakeboardGame);
}

void GameSelectMenu::StartSensoGame() {
    Choose("Sensospiel", 22);
    CloseAndLoad(LoadSensoGame);
}

void GameSelectMenu::StartPipeGame() {
    Choose("Röhrenspiel", 180, Level::UNDER_GROUND);
    LiftState::isActivated = false;
    CloseAndLoad(LoadPipeGame);
}

void GameSelectMenu::Start123Game() {
    Choose("123Spiel", 227);
    CloseAndLoad(Load123Game);
}

void GameSelectMenu::StartDizozodoGame() {
    Choose("Dizozodospiel", 116);
    StartRoutine(LoadDizoZodoDelayed());
}

void GameSelectMenu::StartFehlersucheGame() {
    Choose("Fehlersuchspiel", 116);
    LoadFehlersucheDelayed();
}

void GameSelectMenu::TrackBack() {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Navigation", "Spiele", "Startseite",
                                                                 "Zurück");
}

void GameSelectMenu::Choose(std::string gameText, float returnX, Level level) {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Spiele", "Startseite", "",
                                                                 std::move(gameText));
    ReturnPosition::ReturnTo(returnX, level);
    PlayButtonSound();
}

void GameSelectMenu::CloseAndLoad(Action load) {
    Preloader::Find()->FadeInBlende(Preloader::BLEND);
    CallLater(sceneTransitionDelay, std::move(load));
    panelAnimator->SetTrigger("Hide");
}

Routine GameSelectMenu::LoadDizoZodoDelayed() {
    co_await Seconds{ROBOT_WAIT};
    CloseAndLoad(LoadDizozodoGame);
}

void GameSelectMenu::LoadFehlersucheDelayed() {
    CloseAndLoad([] { Stage::Get().Load("SpotTheDifferenceSelect"); });
}

}  // namespace kiro
