/*
 * Switches the cave lamp and lets it flicker as it comes on. The flicker changes just the picture;
 * isActive holds the real state, which is static and so shared by all lamps of this class.
 */
#include "world/gimmicks/lampe_underground.h"

#include "analytics/webtrekk_manager.h"

namespace kiro::world {

using namespace engine;

void LampeUnderground::OnTouch() {
    // A flicker still running could light a lamp that this touch switches off.
    flicker.Stop();
    isActive = !isActive;
    Show(isActive);
    if (isActive) flicker = StartRoutine(Flicker());
    audioSource->PlayOnce(isActive ? soundAn : soundAus);
    WebtrekkManager::Get().TrackLampe();
}

void LampeUnderground::Show(bool lit) {
    LampeAn->SetActive(lit);
    LampeAus->SetActive(!lit);
}

Routine LampeUnderground::Flicker() {
    constexpr int STEPS = 5;
    for (int step = 0; step < STEPS; ++step) {
        co_await Seconds{0.1f};
        // Even steps are lit: on at 0.1, off at 0.2, on at 0.3, off at 0.4, on at 0.5 seconds.
        // STEPS must be odd for the lamp to end lit.
        Show(step % 2 == 0);
    }
}

}  // namespace kiro::world
