#pragma once

#include "engine/graphics/line.h"

namespace kiro::small {

/// The line from the boat to the rider.
class Rope : public engine::Component {
public:
    /// The drawing order of what is in front of the water.
    static constexpr int FOREGROUND = 30;

    engine::Ref<engine::Line> lr;
    /// The boat's end and the rider's.
    engine::Ref<engine::Object> origin;
    engine::Ref<engine::Object> target;

    /// It comes off the boat and snaps back to the rider.
    void GameOver();

private:
    void OnStart() override { lr->Owner().SetOrder(FOREGROUND); }
    void OnLateFrame() override;

    engine::Routine SnapBack();
    void Draw(engine::Vec3 from, engine::Vec3 to);

    engine::Vec3 originPosition;
    engine::Vec3 targetPosition;
    bool gameOver = false;
};

}  // namespace kiro::small
