#pragma once

#include "world/rides/carrier.h"

namespace kiro::world {

/// The boat between the two jetties. It never stops while Kiro is on board; a drag steers it and speeds it
/// up.
class Boot : public Carrier {
public:
    /// Where it lies at the two jetties.
    float LeftBorderX = 0;
    float RightBorderX = 0;
    /// Where Kiro walks to when he leaves it.
    engine::Vec3 leftExit, rightExit;

    /// Fetches the empty boat to a berth.
    void SetPosition(bool left);
    void CheckBorders();
    void LeaveKiroLeft() { Leave(leftExit); }
    void LeaveKiroRight() { Leave(rightExit); }
    void ActivateAnleger() {}

private:
    void OnStart() override;
    void OnFrame() override;
    void OnKiroEnter() override;
    void Steer();
    void Leave(engine::Vec3 exit);
    void FinishedLeavingBoat() { kiro->SetMoveEnabled(true); }
    engine::Routine GlideIn(float from, float berth);

    bool kiroIsOnBoard = false;
    engine::Vec2 dragStart;
    /// The speed that it is approaching, and the one that it has, in world units a second.
    float speedMod = 3;
    float currentSpeedMod = 1;
    float MoveDirection = 0;
    /// Its gliding in, or Kiro's step to the mast.
    engine::RoutineHandle manoeuvre;
};

}  // namespace kiro::world
