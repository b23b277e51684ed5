/*
 * Opens the info screen: it runs the default start, tracks the page and lets the panel appear.
 */
#pragma once

#include "app/frame/tracked_game_menu.h"
#include "engine/animation/animator.h"
#include "games/race/players.h"

namespace kiro::race {

/// The screen that explains the picture race.
class Game123InfoMenu : public TrackedGameMenu {
public:
    Game123InfoMenu() : TrackedGameMenu(TRACKING, "Info") {}

    Ref<Animator> panelAnimator;

private:
    void StartScreen() override {
        // Names DefaultMenu directly, so an override in TrackedGameMenu would not run.
        DefaultMenu::StartScreen();
        TRACKING.Page("Info");
        panelAnimator->SetTrigger("Show");
    }
};

}  // namespace kiro::race
