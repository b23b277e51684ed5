#pragma once

#include "engine/ui/canvas.h"

namespace kiro::robot {

/// Shows the game's title picture for a moment, then the level select.
class DizoZodoSplashScreen : public engine::Component {
public:
    bool isSplashScreenScene = false;
    /// The curtain.
    engine::Ref<engine::CanvasGroup> cg;

    /// Closes the curtain.
    void Show();

private:
    void OnStart() override;
    engine::Routine Splash();
};

}  // namespace kiro::robot
