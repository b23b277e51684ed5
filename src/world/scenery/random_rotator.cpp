/*
 * Gives a rigid body one random spin at the start.
 */
#include "world/scenery/random_rotator.h"

#include "engine/core/chance.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace kiro::world {

using namespace engine;

void RandomRotator::OnStart() {
    Vec3 inUnitSphere;
    // Points outside the unit sphere are drawn again, which favours no direction and keeps the
    // speed within tumble.
    do {
        inUnitSphere = {RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1)};
    } while (glm::length(inUnitSphere) > 1);
    Owner().Get<Rigidbody>().angularVelocity = glm::degrees(inUnitSphere * tumble);
}

}  // namespace kiro::world
