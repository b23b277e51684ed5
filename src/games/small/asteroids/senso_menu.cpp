/*
 * Fades the info panel in and out, and repeats a flashing demonstration until the panel's alpha is
 * back at zero.
 */
#include "games/small/asteroids/senso_menu.h"

#include "app/services/tween.h"
#include "games/small/asteroids/senso_game_manager.h"

namespace kiro::small {

void SensoMenu::ShowInfo() {
    SENSO_TRACKING.Navigation("", "Info");
    SENSO_TRACKING.Page("Info");
    FadePanel(true);
    // Without this, opening the panel again soon after closing it could leave two demonstrations
    // running.
    demonstration.Stop();
    demonstration = StartRoutine(Demonstrate(1));
}

void SensoMenu::MyBack() {
    SENSO_TRACKING.Navigation("", "Zurück");
    if (InfoPanel->alpha > 0) {
        SENSO_TRACKING.Page("Startseite");
        HideInfo();
    } else {
        Back();
    }
}

void SensoMenu::FadePanel(bool show) {
    InfoPanelAnimation.Stop();
    // Starts from the present alpha, so a fade reversed halfway does not jump.
    InfoPanelAnimation =
        StartRoutine(CanvasGroupAnimations::Fade(InfoPanel, InfoPanel->alpha, show ? 1 : 0, 0.25f));
    InfoPanel->SetTouchable(show);
    InfoButton->interactable = !show;
}

Routine SensoMenu::Demonstrate(float duration) {
    ShowLit(0, 1);
    // Outlasts the 0.25-second fade, so the alpha is above zero at the loop's first test.
    co_await Seconds{1.5f};
    while (InfoPanel->alpha > 0) {
        co_await Seconds{2};
        auto flash = Flash(duration, 1);
        co_await flash;
    }
}

}  // namespace kiro::small
