/*
 * Finds the controller of the player who enters, and moves him between his own parent and a part
 * of the ride.
 */
#include "world/rides/carrier.h"

#include "engine/core/easing.h"

namespace kiro::world {

using namespace engine;

void Carrier::OnPlayerEnter(Object& player) {
    kiro = player.Find<KiroInputController>();
    if (kiro) OnKiroEnter();
}

Routine Carrier::StepToMiddle(float seconds) {
    Object& passenger = kiro->Owner();
    const Vec3 start = passenger.Position();
    // The ride's place is read anew at each step, so he reaches its middle even if it moves: an
    // offset of 2 is 1 at t = 0.5 and 0 at t = 1.
    const float offset = start.x - Owner().Position().x;
    const auto place = [&](float t) {
        passenger.SetPosition({Owner().Position().x + offset * (1 - t), start.y, start.z});
    };
    for (float t : Progress{seconds, Ease::OUT}) {
        place(t);
        co_await NextFrame{};
    }
    place(1);
}

void Carrier::TakeAboard(Object& part) {
    // LetGo needs the old parent, so it is stored before SetParent replaces it.
    OldTransform = kiro->Owner().Parent();
    kiro->Owner().SetParent(part);
}

void Carrier::LetGo() {
    kiro->Owner().SetParent(*OldTransform);
}

void Carrier::SetDownOn(float baseline) {
    LetGo();
    const Vec3 position = kiro->Owner().Position();
    kiro->Owner().SetPosition({position.x, baseline, position.z});
}

}  // namespace kiro::world
