/*
 * Polls both jumpers once a frame and ends the run when either has fallen or finished. Both
 * endings play a sound, set the last try and go through RideAgain(), whose gameOver flag keeps
 * later frames from ending the run again. Winning in monthly mode also records the month.
 */
#include "games/small/wakeboard/wakeboard_game_manager.h"

#include "app/frame/preloader.h"
#include "games/small/wakeboard/wakeboard_game_sound_manager.h"
#include "games/small/wakeboard/wakeboard_level_generator.h"
#include "games/small/wakeboard/wakeboard_progress_bar.h"
#include "games/small/wakeboard/wakeboard_settings.h"
#include "games/small/wakeboard/won_months.h"

namespace kiro::small {

void WakeboardGameManager::OnFrame() {
    if (gameOver) return;
    if (player->IsGameOver() || elefant->IsGameOver()) GameOver();
    if (player->IsGameFinished() || elefant->IsGameFinished()) GameFinished();
}

void WakeboardGameManager::GameOver() {
    WakeboardGameSoundManager::Get().PlaySeilReisstSound();
    WakeboardProgressBar::Get().SetLastTry(player->Owner().Position().x);
    RideAgain(1);
}

void WakeboardGameManager::GameFinished() {
    WakeboardGameSoundManager::Get().PlayGewonnenSound();
    WakeboardProgressBar::Get().ResetLastTry();
    RideAgain(5);
    if (WakeboardSettings::isMonthly) SaveMonthlySuccess();
}

void WakeboardGameManager::RideAgain(float delay) {
    gameOver = true;
    // The flag outlasts the reload, so a training run keeps its generatedMap; a monthly run draws
    // from its seed instead.
    WakeboardLevelGenerator::generateNewLevel = false;
    CallLater(delay, [] {
        // Behind a closing curtain the child has asked for something else, which must not be overtaken.
        if (!Preloader::Find()->cg->blocksTouches) Stage::Get().Reload();
    });
}

}  // namespace kiro::small
