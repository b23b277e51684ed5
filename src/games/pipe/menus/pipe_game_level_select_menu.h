#pragma once

#include "app/frame/default_menu.h"
#include "engine/animation/animator.h"

namespace kiro::pipe {

/// The level select's controller: it leads to the info scene, and points there until that has been seen.
class PipeGameLevelSelectMenu : public DefaultMenu {
public:
    Ref<Animator> ResetNotificationAnim;

    void ShowInfo();
    void TrackBack();

private:
    void StartScreen() override;
    void OnBackKey() override;
    void LoadInfoScene() { Stage::Get().Load("PipeGameInfoScene"); }
};

}  // namespace kiro::pipe
