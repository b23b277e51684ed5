#pragma once

#include "app/frame/tracked_game_menu.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "games/pipe/tracking.h"

namespace kiro::pipe {

/// The info scene's controller: a level number typed on its number pad sets the progress.
class PipeGameInfoMenu : public TrackedGameMenu {
public:
    PipeGameInfoMenu() : TrackedGameMenu(TRACKING, "Info") {}

    static constexpr int HIGHEST_LEVEL = 108;

    Ref<Animator> keyboardHolderAnim;
    Ref<Animator> keyboardAnim;
    Ref<Label> textfield;
    Color AcceptColor;
    Color DefaultColor;

    void TriggerKeyboard();
    void TypeDigit(int digit);
    void EraseDigit();
    void AcceptProgress();

private:
    void StartScreen() override;

    void SetProgress(int number);
    void ShowKeyboard(bool show);
    Routine MoveOutDelayed(float delay);

    bool keyboardIsVisible = false;
};

}  // namespace kiro::pipe
