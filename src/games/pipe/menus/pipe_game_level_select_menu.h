#pragma once

#include "app/frame/tracked_game_menu.h"
#include "engine/animation/animator.h"
#include "games/pipe/tracking.h"

namespace kiro::pipe {

/// The level select's controller: it leads to the info scene, and points there until that has been seen.
class PipeGameLevelSelectMenu : public TrackedGameMenu {
public:
    PipeGameLevelSelectMenu() : TrackedGameMenu(TRACKING, "Startseite") {}

    Ref<Animator> ResetNotificationAnim;

    void ShowInfo();

private:
    void StartScreen() override;
    void LoadInfoScene() { Stage::Get().Load("PipeGameInfoScene"); }
};

}  // namespace kiro::pipe
