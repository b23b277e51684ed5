/*
 * Restart and next level share one routine that closes the blende and reloads the scene; no level
 * is chosen here. The done panel is hidden at the start and fades in through ShowGeschafft.
 */
#include "games/pipe/menus/pipe_game_menu.h"

#include "app/services/tween.h"
#include "games/pipe/board/pipe_level_manager.h"

namespace kiro::pipe {
namespace {

constexpr float PANEL_IN = 0.5f;
constexpr float PANEL_OUT = 0.2f;
constexpr float SLOW_BLEND = 0.75f;

}  // namespace

void PipeGameMenu::StartScreen() {
    DefaultMenu::StartScreen();
    geschafftcg->SetShown(false);
    level->text = LevelText(PipeLevelManager::GetLevelData()->Number());
}

void PipeGameMenu::Reload(float delay) {
    TRACKING.Navigation("", "Neustarten");
    PlayButtonSound();
    StartRoutine(ReloadWithDelay(delay, Preloader::BLEND));
}

void PipeGameMenu::Next(float delay) {
    TRACKING.Action("", "Nächstes Level");
    PlayButtonSound();
    StartRoutine(ReloadWithDelay(delay, SLOW_BLEND));
    geschafftcg->interactable = false;
    // Fades from the present alpha, so a tap while the panel is still appearing causes no jump.
    StartRoutine(CanvasGroupAnimations::Fade(geschafftcg, geschafftcg->alpha, 0, PANEL_OUT));
}

Routine PipeGameMenu::ReloadWithDelay(float delay, float duration) {
    // With a delay of 0.1 and SLOW_BLEND, the blende starts at 0.1 s and the reload comes at 0.85
    // s, once the blende has had its full time.
    co_await Seconds{delay};
    m_preloader->FadeInBlende(duration);
    co_await Seconds{duration};
    Stage::Get().Reload();
}

void PipeGameMenu::ShowGeschafft(bool lastLevel) {
    levelDone->SetActive(!lastLevel);
    allDone->SetActive(lastLevel);
    geschafftcg->SetTouchable(true);
    StartRoutine(CanvasGroupAnimations::Fade(geschafftcg, geschafftcg->alpha, 1, PANEL_IN));
    finished();
    if (lastLevel) StartRoutine(CelebrateAgain());
}

Routine PipeGameMenu::CelebrateAgain() {
    constexpr float PAUSE = 1.2f;
    co_await Seconds{PAUSE};
    finished();
}

}  // namespace kiro::pipe
