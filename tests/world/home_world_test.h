#pragma once

#include "app/navigation/hand_offs.h"
#include "engine/graphics/camera.h"
#include "support/app_test.h"

namespace kiro::world {

/// The app in its home world.
class HomeWorldTest : public AppTest {
protected:
    using Level = ReturnPosition::Level;

    /// Builds the world anew, in the same app run if there is one, with Kiro at that place.
    void Visit(float x, Level level = Level::SURFACE) {
        if (!app) Start("StartScene");
        ReturnPosition::ReturnTo(x, level);
        Stage::Get().Load("StartScene");
        driver->Frames(2);
        driver->UntilIdle();
        driver->UntilTarget("ToggleShowNavigation");
    }

    static Object& Player() { return *Ref{Stage::Get().FindWithTag("Player")}; }
};

}  // namespace kiro::world
