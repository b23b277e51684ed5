#pragma once

#include "app/frame/default_menu.h"
#include "app/services/game_tracking.h"

namespace kiro {

/// The controller of a game's screen that reports when it is left by going back.
class TrackedGameMenu : public DefaultMenu {
public:
    void TrackBack() { tracking.Navigation(screen, "Zurück"); }

protected:
    TrackedGameMenu(GameTracking game, std::string screenName)
        : tracking(game), screen(std::move(screenName)) {}

    void OnBackKey() override {
        TrackBack();
        Back();
    }

private:
    GameTracking tracking;
    std::string screen;
};

}  // namespace kiro
