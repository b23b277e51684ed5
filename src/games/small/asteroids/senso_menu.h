#pragma once

#include "app/frame/default_menu.h"
#include "engine/ui/button.h"
#include "games/small/asteroids/blinker.h"

namespace kiro::small {

/// The asteroid game's screen, with the panel that explains the game by a blinking asteroid.
class SensoMenu : public DefaultMenu, public Blinker {
public:
    Ref<CanvasGroup> InfoPanel;
    Ref<Button> InfoButton;

    void ShowInfo();
    void HideInfo() { FadePanel(false); }
    /// The back control closes the panel first; the back key leaves at once.
    void MyBack();

private:
    void FadePanel(bool show);
    Routine Demonstrate(float duration);

    RoutineHandle InfoPanelAnimation;
    RoutineHandle demonstration;
};

}  // namespace kiro::small
