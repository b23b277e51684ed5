#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace kiro::robot {

// A zone with one of these tags lets the robot go as soon as its actions are done.
inline constexpr std::string_view JUMP_PAD_TAG = "JumpPad";
inline constexpr std::string_view TURBINE_TAG = "Turbine";

/// An invisible zone that holds the robot while it starts animations and calls actions.
class DizoZodoTrigger : public engine::Component, public engine::ContactListener {
public:
    std::vector<engine::Action> methods;
    std::vector<engine::Ref<engine::Animator>> animators;
    /// The trigger for the animator of the same index.
    std::vector<std::string> TriggerName;
    float timeBetweenAnimations = 0;
    float delayForAnimator = 0;
    bool OneTimeActivation = false;
    bool isCheckpoint = false;
    /// It fires again after every step that the robot takes inside it.
    bool permanentEffect = false;

    void TriggerAgain();
    void Reset();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnStart() override;
    bool IsSpent() const { return OneTimeActivation && wasActivated; }
    engine::Routine TriggerSequence();

    engine::RoutineHandle mySequence;
    bool wasActivated = false;
    engine::Ref<engine::Object> playerGO;
};

}  // namespace kiro::robot
