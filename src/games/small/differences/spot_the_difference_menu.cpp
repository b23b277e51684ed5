/*
 * Fades a covering layer away when the screen starts for the first time, and back in on the way
 * out, with a static flag telling a first entry from a return.
 */
#include "games/small/differences/spot_the_difference_menu.h"

#include "games/small/differences/differences_state.h"

namespace kiro::small {

namespace {

constexpr float BLEND = 0.5f;

}  // namespace

void SpotTheDifferenceMenu::StartScreen() {
    // The exchange sets the flag and tests its old value in one step, so later starts skip the
    // fade until MyBack clears it.
    if (!std::exchange(*_intern, true)) {
        _blende->alpha = 1;
        StartRoutine(FadeCG(_blende, 0, BLEND));
    }
    DefaultMenu::StartScreen();
    DIFFERENCES_TRACKING.Page("Startseite");
}

void SpotTheDifferenceMenu::MyBack() {
    DIFFERENCES_TRACKING.Navigation("Startseite", "Zurück");
    _intern = false;
    Back();
    StartRoutine(FadeCG(_blende, 1, BLEND));
}

}  // namespace kiro::small
