/*
 * Runs the memory game as a small state machine. StartGame empties the chain and enters STARTING;
 * UpdateState then adds an asteroid and starts ShowChain, which blinks the chain and hands over to
 * PLAYING. AsteroidTouch checks each tap and leads either to SHOWING, with a longer chain, or to
 * FINISHED and the result. Restart only brings the view and the start buttons back; the next chain
 * begins with StartGame.
 */
#include "games/small/asteroids/senso_game_manager.h"

#include "app/frame/menu_sound_manager.h"
#include "app/services/preference_keys.h"
#include "app/services/utilities.h"
#include "engine/storage/preferences.h"

namespace kiro::small {

namespace {

constexpr float SHOWN_BLINK = 0.25f;
constexpr float TAPPED_BLINK = 0.15f;
constexpr float FINAL_BLINK = 0.3f;

}  // namespace

void SensoGameManager::OnStart() {
    SENSO_TRACKING.Page("Startseite");
    ShowStartButtons(false);
    restartBtn->SetActive(false);
    StartRoutine(EnableStartButton(OPENING));
    ambientSoundManager->PlayAmbientSound(AMBIENT::WELTALL);
}

void SensoGameManager::StartGame() {
    SENSO_TRACKING.Action("Startseite", "Start");
    SENSO_TRACKING.Page("Level");
    MenuSoundManager::PlayButtonPressed();
    randomAsteroidPool.clear();
    asteroidChain.clear();
    UpdateState(GameState::STARTING);
    ShowStartButtons(false);
}

// The state is set before the chain is shown, so taps are ignored until ShowChain ends. STARTING
// and SHOWING differ only in the delay before the first blink.
void SensoGameManager::UpdateState(GameState state) {
    currentState = state;
    switch (state) {
        case GameState::STARTING:
        case GameState::SHOWING:
            AddAsteroidToChain();
            StartRoutine(ShowChain(state == GameState::STARTING ? 0.5f : 1.5f));
            break;
        case GameState::PLAYING: break;
        case GameState::FINISHED: ShowResult(); break;
    }
}

void SensoGameManager::AddAsteroidToChain() {
    // A pool lasts for ten rounds. One asteroid can come up to four times running: twice at the
    // end of a pool and twice at the start of the next.
    if (randomAsteroidPool.empty()) randomAsteroidPool = GenerateAsteroidPool();
    asteroidChain.push_back(randomAsteroidPool.front());
    randomAsteroidPool.erase(randomAsteroidPool.begin());
}

std::vector<int> SensoGameManager::GenerateAsteroidPool() {
    std::vector pool{0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    return Utility::ShuffleArray(pool, static_cast<int>(Clock::Get().RealTime()) + RandomInt(0, 100));
}

Routine SensoGameManager::ShowChain(float delay) {
    co_await Seconds{delay};
    // A chain of three blinks 0.55, 1.1 and 1.8 seconds after the delay; a chain of one blinks
    // after 0.7.
    for (std::size_t i = 0; i < asteroidChain.size(); ++i) {
        // The new one comes after a longer pause.
        const float pause = i + 1 < asteroidChain.size() ? 0.55f : 0.7f;
        co_await Seconds{pause};
        asteroids[asteroidChain[i]]->Blink(SHOWN_BLINK);
    }
    // Must be zero before PLAYING, because the first tap is compared with the entry at this index.
    currentAsteroidIndex = 0;
    UpdateState(GameState::PLAYING);
}

void SensoGameManager::AsteroidTouch(int index) {
    // Between games an asteroid answers a tap with its light and tone, and nothing counts.
    if (currentState == GameState::FINISHED && !resultShown) return asteroids[index]->Blink(TAPPED_BLINK);
    if (currentState != GameState::PLAYING) return;
    // The index is within the chain here, since completing the chain leaves PLAYING in the same
    // call.
    if (index != asteroidChain[currentAsteroidIndex]) return UpdateState(GameState::FINISHED);

    asteroids[index]->Blink(TAPPED_BLINK);
    if (++currentAsteroidIndex == asteroidChain.size()) {
        UpdateState(GameState::SHOWING);
        // The flash takes 1.4 seconds and so fits into the 1.5 seconds before the next chain.
        sternenbild->SetTrigger("Activate");
    }
}

void SensoGameManager::ShowResult() {
    resultShown = true;
    for (const Ref<Asteroid>& asteroid : asteroids) asteroid->Blink(FINAL_BLINK);

    Preferences& preferences = Preferences::Get();
    // The last entry belongs to the round that failed: a mistake in a chain of five scores 4, and
    // one in the first round scores 0.
    const int score = static_cast<int>(asteroidChain.size()) - 1;
    if (score > preferences.GetInt(PreferenceKeys::SENSO_HIGHSCORE)) {
        preferences.SetInt(PreferenceKeys::SENSO_HIGHSCORE, score);
        preferences.Save();
    }
    // Read again after saving, so a new record appears as score and as high score.
    satellit->setValue(score, preferences.GetInt(PreferenceKeys::SENSO_HIGHSCORE));

    mainCam->SetTrigger("MoveOut");
    satellit->Owner().Get<Animator>().SetTrigger("MoveIn");
    sternenbild->SetTrigger("An");
    restartBtn->SetActive(true);
}

// The state stays FINISHED, so once resultShown is false the asteroids answer taps freely again.
// The start buttons wait 1.5 seconds, a little longer than the camera's 1.3-second way back.
void SensoGameManager::Restart() {
    MenuSoundManager::PlayButtonPressed();
    mainCam->SetTrigger("MoveIn");
    satellit->Owner().Get<Animator>().SetTrigger("MoveOut");
    sternenbild->SetTrigger("Aus");
    StartRoutine(EnableStartButton(1.5f));
    restartBtn->SetActive(false);
    resultShown = false;
}

Routine SensoGameManager::EnableStartButton(float delay) {
    co_await Seconds{delay};
    ShowStartButtons(true);
}

void SensoGameManager::ShowStartButtons(bool show) {
    startBtn->SetActive(show);
    infoButton->SetActive(show);
}

}  // namespace kiro::small
