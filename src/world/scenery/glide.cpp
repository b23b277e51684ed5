/*
 * Wraps a tween that sets an object's local position between two points.
 */
#include "world/scenery/glide.h"

#include "app/services/tween.h"

namespace kiro::world {

using namespace engine;

Routine Glide(Ref<Object> object, Vec3 from, Vec3 to, float duration, Ease ease) {
    // The captures are copies, because the returned routine can outlive this call.
    return Tween(duration, ease, [=](float t) { object->localPosition = Lerp(from, to, t); });
}

}  // namespace kiro::world
