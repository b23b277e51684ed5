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
    /// Leaves for the games hub, unless it is leaving already.
    void Back();

private:
    void OnStart() override;
    void OnFrame() override;
    engine::Routine Splash();
    void Leave(std::string scene);

    bool leaving = false;
};

}  // namespace kiro::robot
