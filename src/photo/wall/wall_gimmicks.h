#pragma once

#include "engine/animation/animator.h"

namespace kiro::photo {

/// The gear on the big picture frame: touches play its two animations in turn.
class GriffController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

private:
    void OnTouch() override;

    bool animA = true;
};

/// A small picture that a tap turns on its head. Every other time it hangs that way from the start.
class KleinerBilderrahmen : public engine::Component {
public:
    void Rotate180();

private:
    void OnStart() override;
    void Turn();

    engine::RoutineHandle turn;
};

}  // namespace kiro::photo
