/*
 * Shows both players the countdown and the verdict, and ends the match. The countdown runs as a
 * routine and calls its completion at the end, which is how the round gets going. A verdict fills
 * both panels at once, and TellLoser may then replace a loser's line.
 */
#include "games/race/round/gui_menu.h"

#include "app/navigation/scene_names.h"
#include "app/services/tween.h"
#include "games/race/game123_sound_manager.h"
#include "games/race/menus/game123_select_menu.h"
#include "games/race/round/progress_manager.h"

namespace kiro::race {
namespace {

constexpr int FIRST_DIGIT = 3;
constexpr float PULSE_SECONDS = 0.5f;
constexpr float PAUSE_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 0.25f;

}  // namespace

Routine GUIMenu::AnimateCountdown(OnCountdownComplete completion) {
    ShowCountdown(true);
    // Shows 3, 2 and 1 for a second each, half pulse and half pause, so the completion comes after
    // about three seconds.
    for (int digit = FIRST_DIGIT; digit > 0; --digit) {
        digit == 1 ? Game123SoundManager::Get().PlayBing2() : Game123SoundManager::Get().PlayBing();
        Routine pulse = PulseDigit(digit);
        co_await pulse;
    }
    ShowCountdown(false);
    completion();
}

void GUIMenu::Reset() {
    // This is called again in each frame in which a finger is down, so a running countdown must
    // not be started twice.
    if (!newGame.Running()) newGame = StartRoutine(AnimateNewGame());
}

Routine GUIMenu::AnimateNewGame() {
    for (int digit = FIRST_DIGIT; digit > 0; --digit) {
        Routine pulse = PulseDigit(digit);
        co_await pulse;
    }
    ProgressManager::Reset();
}

Routine GUIMenu::PulseDigit(int digit) {
    for (const Half& half : halves) half.countdown->text = std::to_string(digit);
    Routine swell = Tween(PULSE_SECONDS, Ease::LINEAR, [this](float t) {
        // The scale rises from 1 to 2 and falls back: t = 0 gives 1, 0.25 gives 1.5, 0.5 gives 2
        // and 1 gives 1 again.
        for (const Half& half : halves) half.countdown->Owner().SetScale(2 - std::abs(2 * t - 1));
    });
    co_await swell;
    co_await Seconds{PAUSE_SECONDS};
}

void GUIMenu::ShowCountdown(bool show) {
    for (const Half& half : halves) half.countdown->Owner().SetActive(show);
}

void GUIMenu::ShowVerdict(std::optional<Orientation> winner) {
    for (Orientation player : BOTH_PLAYERS) {
        const Half& half = halves[player];
        // An empty winner equals neither player, so both read the loser's line and neither gets
        // the prize.
        half.text->text = player == winner ? "Geschafft!" : "Das war knapp!";
        half.prize->SetActive(player == winner);
        FadeInBG(*half.winnerImage);
    }
    Game123SoundManager::Get().PlayGewinner();
}

void GUIMenu::FadeInBG(CanvasGroup& group) {
    StartRoutine(CanvasGroupAnimations::Fade(group, group.alpha, 1, FADE_SECONDS));
}

void GUIMenu::ShowWinnerText(bool winnerIsTop) {
    ProgressManager::Reset();
    // Set before the load, because the start screen reads it as it starts.
    Game123SelectMenu::winner = winnerIsTop ? TOP : BOTTOM;
    Stage::Get().Load(scene_name::PICTURE_RACE);
}

}  // namespace kiro::race
