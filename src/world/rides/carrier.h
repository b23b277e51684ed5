#pragma once

#include "world/character/kiro_input_controller.h"
#include "world/zones/triggers.h"

namespace kiro::world {

/// A ride that Kiro walks into, and that carries him as a child of one of its moving parts.
class Carrier : public Zone {
protected:
    /// Kiro has come into the ride's area, and is `kiro` from now on.
    virtual void OnKiroEnter() = 0;

    /// Slides him along his line to the ride's middle.
    engine::Routine StepToMiddle(float seconds);
    void TakeAboard(engine::Object& part);
    void LetGo();
    /// Lets him go, with his feet exactly on that line.
    void SetDownOn(float baseline);

    engine::Ref<KiroInputController> kiro;

private:
    void OnPlayerEnter(engine::Object& player) final;

    engine::Ref<engine::Object> OldTransform;
};

}  // namespace kiro::world
