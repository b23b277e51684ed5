#pragma once

#include "world/character/kiro_input_controller.h"

namespace kiro::world {

/// The turning Earth: a tap spins it up and brings Kiro home to the bus stop.
class Erde : public engine::Component {
public:
    engine::Ref<engine::Object> erdeGFX;
    /// Degrees a second.
    float speed = 0;
    engine::Ref<KiroInputController> kiro;

    void BackToEarth();

private:
    void OnFrame() override;
    engine::Routine AnimateBackToEarth();

    bool isActive = false;
};

}  // namespace kiro::world
