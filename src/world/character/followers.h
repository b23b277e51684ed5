#pragma once

#include "engine/scene/object.h"

// They take their step late in the frame, when drags, rides and animations have all moved Kiro.
namespace kiro::world {

/// Keeps its object where Kiro is.
class FollowKiro : public engine::Component {
public:
    engine::Ref<engine::Object> Kiro;

private:
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override { Owner().SetPosition(Kiro->Position()); }
};

/// Shifts background layers with Kiro: one with the value 0 stands still, one with 1 goes along with him.
class ParallaxController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> layer;
    std::vector<float> parallaxValue;
    engine::Ref<engine::Object> Kiro;

private:
    void OnLateFrame() override;
};

/// One end of a circular world.
class RoundTripConnector : public engine::Component {
public:
    engine::Ref<RoundTripConnector> other;
    engine::Ref<engine::Object> Kiro;

    /// Puts Kiro at the same offset from the other end.
    void Beam();
};

}  // namespace kiro::world
