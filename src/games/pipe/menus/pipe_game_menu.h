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
    Event<> finished;

    void Reload(float delay);
    void Next(float delay);
    void ShowGeschafft();

private:
    void StartScreen() override;
    Routine ReloadWithDelay(float delay, float duration);
};

}  // namespace kiro::pipe
