/*
 * Fills a level's sign, opens or refuses the level on a press, and lets the sign swing out.
 * Whether the sign is locked is kept in `LockedImage` itself, which `StartLevel` asks.
 */
#include "games/pipe/menus/level_ui.h"

#include "app/services/tween.h"
#include "app/widgets/nudge.h"
#include "games/pipe/board/pipe_level_manager.h"
#include "games/pipe/data/level_store.h"
#include "games/pipe/menus/pipe_game_menu.h"
#include "games/pipe/tracking.h"

namespace kiro::pipe {
namespace {

constexpr float SWING_SECONDS = 0.5f;
/// The share of the first swing that each further one loses.
constexpr float DAMPING = 0.6f;

}  // namespace

void LevelUI::InitWithData(LevelPointer level) {
    m_data = std::move(level);
    SetNumber(m_data->Number());
    SetDone(m_data->IsDone());
    const bool playedLast = m_data->Number() == LevelStore::LastLevel();
    LastPlayedFlag->SetActive(playedLast);
    // Has to follow `SetDone`, which puts the lock on an unfinished level.
    if (playedLast) LockedImage->SetActive(false);
    RunSwingAnimation();
}

void LevelUI::SetNumber(int number) {
    NumberUnlocked->text = NumberLocked->text = LevelText(number);
}

void LevelUI::SetDone(bool done) {
    LockedImage->SetActive(!done);
    SolvedMark->SetActive(done);
    if (!done) Log("Level {} wurde noch nicht freigeschaltet", m_data->Number());
}

void LevelUI::StartLevel() {
    if (LockedImage->Active()) return Refuse(PlayButton->Owner());
    TRACKING.Navigation("Startseite", fmt::format("Starte Level {}", m_data->Number()));
    MenuSoundManager::PlayButtonPressed();
    // The level must be set before the scene loads, since the level manager reads it on start.
    PipeLevelManager::ContinueWith(m_data);
    Stage::Get().Load("PipeGameScene");
}

void LevelUI::RunSwingAnimation() {
    // Two running swings would both write the same rotation.
    m_swingAnimation.Stop();
    m_swingAnimation = StartRoutine(AnimateSwing());
}

Routine LevelUI::AnimateSwing() {
    const float drawn = RandomFloat(-m_maxSwingAmplitude, m_maxSwingAmplitude);
    // Keeps the random direction but at least half the maximum: with 3 degrees, 0.4 becomes 1.5
    // and -2 stays -2.
    const float amplitude = std::copysign(std::max(std::abs(drawn), m_maxSwingAmplitude / 2), drawn);
    // Half the time, as the way from rest is half a full swing.
    Routine swing = SwingTo(amplitude, SWING_SECONDS / 2);
    co_await swing;
    // The shares are 1 and 0.4; the next would be -0.2 and ends the loop. An amplitude of 2 swings
    // to 2, -2, 2, -0.8 and 0.8.
    for (float share = 1; share > 0; share -= DAMPING) {
        for (int side = -1; side <= 1; side += 2) {
            swing = SwingTo(static_cast<float>(side) * amplitude * share, SWING_SECONDS);
            co_await swing;
        }
    }
}

// The starting rotation is captured at the call, so call it once the previous swing has ended.
Routine LevelUI::SwingTo(float degrees, float duration) {
    return Tween(duration, Ease::IN_OUT,
                 [this, from = Owner().localRotation, to = AngleAxis(degrees, FORWARD)](float t) {
                     Owner().localRotation = Lerp(from, to, t);
                 });
}

}  // namespace kiro::pipe
