/*
 * Finds the way back to StartScene from wherever a test stands, one step at a time, and accepts it
 * only once a drag really moves Kiro.
 */
#include "support/way_home.h"

#include "engine/scene/stage.h"

namespace kiro {
namespace {

using namespace engine;

constexpr int MOST_TRIES = 20;

/// Closes what lies over the screen, else taps the back control, else presses the back key.
void StepBack(drive::Driver& driver) {
    for (const char* control : {"Hide", "ToggleExitDialog", "Back"}) {
        if (driver.Has(control)) return driver.Tap(control);
    }
    if (driver.Scene() != "StartScene") return driver.Back();
    // In StartScene there is nothing to go back to, but an open navigation has to be closed.
    if (driver.Has("OpenFilme")) driver.Tap("ToggleShowNavigation");
}

bool KiroWalks(drive::Driver& driver, float direction) {
    const Ref<Object> kiro = Stage::Get().FindWithTag("Player");
    const float before = kiro->Position().x;
    const Vec2 start = Vec2{Screen::Get().Size()} * Vec2{0.5f, 0.98f};
    driver.Drag(start, start + Vec2{direction * 200, 0}, 0.1f, 0.3f);
    // Multiplying by the direction makes a walk to either side count as positive. The Ref is
    // tested again because the drag may have led out of the scene.
    return kiro && (kiro->Position().x - before) * direction > 0.2f;
}

}  // namespace

void GoHome(drive::Driver& driver) {
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        StepBack(driver);
        driver.Wait(1.2f);
        // The direction alternates, so a Kiro who cannot walk one way is tried the other way next.
        if (driver.Scene() == "StartScene" && KiroWalks(driver, tries % 2 ? 1 : -1)) return;
    }
    throw std::runtime_error("there is no way from " + driver.Scene() + " to a world in which Kiro walks");
}

}  // namespace kiro
