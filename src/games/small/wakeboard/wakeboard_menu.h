#pragma once

#include "app/frame/default_menu.h"
#include "games/small/wakeboard/jumper.h"

namespace kiro::small {

/// The controls of a run: start, a new track, and back.
class WakeboardMenu : public DefaultMenu {
public:
    /// Seconds from the start button until the boat pulls.
    static constexpr float START_DELAY = 2;

    Ref<Object> StartBtn;
    Ref<Object> StartBtnMultiplayer;
    Ref<Jumper> playerControler;
    Ref<Jumper> elefant;

    void StartRun();
    /// In the track of the month, the same track again.
    void NewTrack();
    void TrackBack();

private:
    void StartScreen() override;

    void StartKiro() { playerControler->SetCanMove(true); }
    void StartElefant() { elefant->SetCanMove(true); }
    void ReloadScene();
};

}  // namespace kiro::small
