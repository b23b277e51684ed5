#pragma once

#include "app/frame/default_menu.h"
#include "engine/animation/animator.h"
#include "games/race/players.h"

namespace kiro::race {

/// The screen that explains the picture race.
class Game123InfoMenu : public DefaultMenu {
public:
    Ref<Animator> panelAnimator;

    void TrackBack() { TRACKING.Navigation("Info", "Zurück"); }

private:
    void StartScreen() override {
        DefaultMenu::StartScreen();
        TRACKING.Page("Info");
        panelAnimator->SetTrigger("Show");
    }
    void OnBackKey() override {
        TrackBack();
        Back();
    }
};

}  // namespace kiro::race
