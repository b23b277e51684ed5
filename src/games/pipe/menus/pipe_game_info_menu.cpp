/*
 * Lets a typed level number replace the progress. Digits gather in the text field; accepting
 * checks the range, rewrites the saved record and the loaded levels, and closes the number pad
 * after a short delay.
 */
#include "games/pipe/menus/pipe_game_info_menu.h"

#include "app/widgets/nudge.h"
#include "engine/core/text.h"
#include "games/pipe/board/pipe_level_manager.h"
#include "games/pipe/data/level_store.h"
#include "games/pipe/data/pipe_game_save.h"
#include "games/pipe/pipe_game_sound_manager.h"

namespace kiro::pipe {
namespace {

// Enough for `HIGHEST_LEVEL`, 108.
constexpr std::size_t MOST_DIGITS = 3;
constexpr float ACCEPTED_SECONDS = 0.5f;

}  // namespace

void PipeGameInfoMenu::StartScreen() {
    DefaultMenu::StartScreen();
    TRACKING.Page("Info");
}

void PipeGameInfoMenu::TriggerKeyboard() {
    ShowKeyboard(!keyboardIsVisible);
}

void PipeGameInfoMenu::ShowKeyboard(bool show) {
    // Stores the new state and compares the old one, so asking for the state it already has fires
    // no animation. Closing twice is therefore harmless.
    if (std::exchange(keyboardIsVisible, show) == show) return;
    if (show) {
        textfield->color = DefaultColor;
        textfield->text.clear();
    }
    keyboardAnim->SetTrigger(show ? "MoveIn" : "MoveOut");
    keyboardHolderAnim->SetTrigger(show ? "Active" : "Inactive");
}

void PipeGameInfoMenu::TypeDigit(int digit) {
    if (textfield->text.size() < MOST_DIGITS) textfield->text += std::to_string(digit);
}

void PipeGameInfoMenu::EraseDigit() {
    if (!textfield->text.empty()) textfield->text.pop_back();
}

void PipeGameInfoMenu::AcceptProgress() {
    // Empty text counts as 0 and is refused, as is 109.
    const int number = ParseInt(textfield->text).value_or(0);
    if (number >= 1 && number <= HIGHEST_LEVEL) {
        SetProgress(number);
    } else {
        Refuse(*textfield->Owner().Parent());
    }
}

void PipeGameInfoMenu::SetProgress(int number) {
    PipeGameSave& progress = PipeGameSave::Get();
    // Clearing first lets the progress shrink too: with 20 levels finished, entering 5 leaves 1 to
    // 5.
    progress.ClearProgress();
    for (int finished = 1; finished <= number; ++finished) progress.AddFinishedLevel(finished);
    PipeGameSave::flush();
    // The loaded levels carry their own finished flags, set when they were parsed, and have to be
    // brought into line with the record.
    for (const LevelPointer& level : *LevelStore::allLevels)
        level->SetDone(progress.IsLevelFinished(level->Number()));
    // The entered level itself becomes the next to play, although it is now finished. Nothing is
    // set while no levels are loaded.
    if (LevelPointer level = LevelStore::GetLevelForNumber(number))
        PipeLevelManager::ContinueWith(std::move(level));

    PipeGameSoundManager::Get().Play(Sound::Win);
    textfield->color = AcceptColor;
    StartRoutine(MoveOutDelayed(ACCEPTED_SECONDS));
}

Routine PipeGameInfoMenu::MoveOutDelayed(float delay) {
    co_await Seconds{delay};
    ShowKeyboard(false);
}

}  // namespace kiro::pipe
