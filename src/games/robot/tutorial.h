#pragma once

#include "engine/ui/canvas.h"

namespace kiro::robot {

/// One panel of a chain of hints.
class DizoZodoTutorial : public engine::Component {
public:
    bool autostart = false;
    engine::Ref<DizoZodoTutorial> nextTutorial;
    /// Seconds from `Show` until it appears. It takes the touches from `Show` on.
    float delay = 3.25f;
    engine::Ref<engine::CanvasGroup> cg;

    void Show();
    /// Makes way for the next panel.
    void Hide();

private:
    void OnStart() override;
    engine::Routine FadeIn();
    engine::Routine FadeOut();

    engine::RoutineHandle animatedFade;
};

}  // namespace kiro::robot
