#pragma once

#include "engine/scene/object.h"

namespace kiro::world {

/// The town's clock: it shows the device's time, and a tap whirls its hands round.
class Uhr : public engine::Component {
public:
    engine::Ref<engine::Object> grosserZeiger;
    engine::Ref<engine::Object> kleinerZeiger;
    /// Degrees a minute and an hour.
    float minuteSteps = -6;
    float hourSteps = -30;

    void AnimateClock();

private:
    void OnFrame() override;
    void ShowTime();
    engine::Routine Spin(engine::Ref<engine::Object> hand, int turns);

    /// Seconds until the hands are set again.
    float timer = 0;
    bool isAnimating = false;
};

}  // namespace kiro::world
