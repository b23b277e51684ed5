#pragma once

#include "app/frame/tracked_game_menu.h"
#include "engine/ui/label.h"
#include "games/pipe/tracking.h"

namespace kiro::pipe {

/// A level's number as the screens show it.
inline std::string LevelText(int number) {
    return fmt::format("{:03}", number);
}

/// The level scene's menu: the level's number, restart, and the done panel that leads to the next level.
class PipeGameMenu : public TrackedGameMenu {
public:
    PipeGameMenu() : TrackedGameMenu(TRACKING, "") {}

    Ref<Label> level;
    Ref<CanvasGroup> geschafftcg;
    /// What the done panel shows after a level, and after the last one instead.
    Ref<Object> levelDone, allDone;
    /// Once after each level; once more after the last.
    Event<> finished;

    void Reload(float delay);
    void Next(float delay);
    /// The done panel; after the last level, with the cup for the whole cave.
    void ShowGeschafft(bool lastLevel = false);

private:
    void StartScreen() override;
    Routine ReloadWithDelay(float delay, float duration);
    Routine CelebrateAgain();
};

}  // namespace kiro::pipe
