/*
 * Keeps each held object at the recurrence of its place that is nearest to the view's middle, and
 * lets it sleep when it is too far outside.
 */
#include "world/scenery/strip.h"

#include "engine/graphics/camera.h"

namespace kiro::world {

using namespace engine;

Object& Strip::Hold(std::string name, Vec3 position, float reach) {
    Object& object = Owner().AddChild(std::move(name), position);
    things.push_back({object, position.x, reach});
    return object;
}

void Strip::OnLayout() {
    const Rect view = Camera::Main()->VisibleRect();
    const float middle = view.Centre().x - Owner().Position().x;
    for (const Thing& thing : things) {
        Object* object = thing.object.Get();
        if (!object) continue;
        // With a period of 100, a thing at 10 and the middle at 95, the rounding gives 1 and the
        // thing goes to 110.
        const float x = thing.x + std::round((middle - thing.x) / period) * period;
        object->localPosition.x = x;
        const bool near = std::abs(x - middle) < view.Size().x / 2 + thing.reach;
        if (near != object->Active()) object->SetActive(near);
    }
}

}  // namespace kiro::world
