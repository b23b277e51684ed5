/*
 * Passes on contacts with the player only, and lets a door settle where Kiro stands next.
 */
#include "world/zones/triggers.h"

#include "world/character/kiro_input_controller.h"

namespace kiro::world {

using namespace engine;

void Zone::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == PLAYER_TAG) OnPlayerEnter(other.Owner());
}

void DoorTrigger::OnPlayerEnter(Object& player) {
    if (auto* kiro = player.Find<KiroInputController>()) kiro->SetUpdateInitPos(false);
    invokeMethod();
    // Written after the bound calls, so that it overrides a position they may have set.
    KiroInputController::InitPos = WorldPos;
}

}  // namespace kiro::world
