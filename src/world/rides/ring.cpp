/*
 * Walks Kiro to the ring's x on the top baseline, then locks his input, starts his jump and fires
 * the ring's event one second later.
 */
#include "world/rides/ring.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float LIFT_OFF_SECONDS = 1;
}

void Ring::Trigger() {
    // A tap while he is not free is dropped, not kept for later.
    if (!Kiro->IsFree()) return;
    const Vec3 position = Owner().Position();
    Kiro->MoveToPosition({position.x, KiroInputController::TOP_BASELINE, position.z},
                         Bind(*this, &Ring::StartOpenMediathek));
}

void Ring::StartOpenMediathek() {
    Kiro->SetMoveEnabled(false);
    shadow->SetEnabled(false);
    anim->SetEnabled(true);
    Kiro->kiroRenderer->flipX = false;
    KiroAnim->SetTrigger("RingHoch");
    CallLater(LIFT_OFF_SECONDS, [this] { OpenMediathek(); });
}

}  // namespace kiro::world
