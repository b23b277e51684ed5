/*
 * While the pointer is held, raises the motor's force each frame from its value at the press up to
 * `power`, and cuts it to zero on release.
 */
#include "prototypes/bike_controller.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace kiro::prototypes {

using namespace engine;

void BikeController::OnFrame() {
    const Input& input = Input::Get();
    JointMotor& motor = joint->motor;
    if (input.PointerDown()) currentPower = motor.force;
    if (input.PointerUp()) motor.force = 0;
    if (!input.PointerHeld()) return;
    // With an acceleration of 3 the force gains 9 a second.
    if (currentPower < power)
        currentPower = std::min(currentPower + acceleration * acceleration * FrameTime(), power);
    motor.force = currentPower;
}

}  // namespace kiro::prototypes
