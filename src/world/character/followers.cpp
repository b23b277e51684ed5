/*
 * Moves background layers in proportion to Kiro's x, and carries him between the world's ends.
 */
#include "world/character/followers.h"

namespace kiro::world {

using namespace engine;

void ParallaxController::OnLateFrame() {
    const float kiroX = Kiro->Position().x;
    for (std::size_t i = 0; i < layer.size(); ++i) {
        Vec3 position = layer[i]->Position();
        // Each layer needs its value: at() throws if there are fewer.
        position.x = parallaxValue.at(i) * kiroX;
        layer[i]->SetPosition(position);
    }
}

void RoundTripConnector::Beam() {
    Kiro->SetPosition(Kiro->Position() + RIGHT * (other->Owner().Position().x - Owner().Position().x));
}

}  // namespace kiro::world
