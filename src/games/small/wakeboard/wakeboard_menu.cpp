/*
 * Starts a run in steps, and reloads the scene behind the curtain for a new track. StartRun()
 * gives the engine sound and the elephant's animation a head start before both jumpers may move.
 * NewTrack() closes the curtain first and leaves the reload to a delayed ReloadScene(). Clicks are
 * reported under the name of the current mode.
 */
#include "games/small/wakeboard/wakeboard_menu.h"

#include "app/services/game_tracking.h"
#include "engine/animation/animator.h"
#include "games/small/wakeboard/wakeboard_game_sound_manager.h"
#include "games/small/wakeboard/wakeboard_level_generator.h"
#include "games/small/wakeboard/wakeboard_progress_bar.h"
#include "games/small/wakeboard/wakeboard_settings.h"

namespace kiro::small {

namespace {

// Monthly is tested first, so it wins if both flags are set.
void ReportClick(std::string click) {
    const GameTracking run{WakeboardSettings::isMonthly        ? "Wakeboardspiel Strecke des Monats"
                           : WakeboardSettings::_isMultiplayer ? "WakeboardspielTrainingMultiplayer"
                                                               : "WakeboardspielTraining"};
    run.Navigation("", std::move(click));
}

}  // namespace

void WakeboardMenu::StartScreen() {
    DefaultMenu::StartScreen();
    StartBtn->SetActive(!WakeboardSettings::_isMultiplayer);
    StartBtnMultiplayer->SetActive(WakeboardSettings::_isMultiplayer);
}

void WakeboardMenu::StartRun() {
    ReportClick("Start");
    PlayButtonSound();
    WakeboardGameSoundManager::Get().PlayEleSound();
    elefant->Owner().FindBelow<Animator>()->SetTrigger("Start");
    CallLater(START_DELAY, [this] { StartKiro(); });
    CallLater(START_DELAY, [this] { StartElefant(); });
    // Hidden at once, so that a second tap during the delay can't start the run again.
    StartBtn->SetActive(false);
    StartBtnMultiplayer->SetActive(false);
}

void WakeboardMenu::NewTrack() {
    ReportClick(WakeboardSettings::isMonthly ? "Neustart" : "Neue Strecke");
    PlayButtonSound();
    m_preloader->FadeInBlende(Preloader::BLEND);
    CallLater(0.75f, [this] { ReloadScene(); });
}

void WakeboardMenu::ReloadScene() {
    PlayButtonSound();
    // Makes GenerateLevel() draw new ids in training; a monthly run doesn't look at the flag.
    WakeboardLevelGenerator::generateNewLevel = true;
    WakeboardProgressBar::Get().ResetLastTry();
    Stage::Get().Reload();
}

void WakeboardMenu::TrackBack() {
    ReportClick("Zurück");
}

}  // namespace kiro::small
