/*
 * Follows the target in x alone and eases view and height towards one of two goals, chosen by how
 * high he is.
 */
#include "games/small/wakeboard/wakeboard_follow_player.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace kiro::small {

using namespace engine;

void WakeboardFollowPlayer::OnStart() {
    cam = Owner().Get<Camera>();
    offset = Owner().Position() - target->Position();
    // With both limits equal, flying high no longer changes the view, only the height of the
    // camera's parent.
    if (_isMultiplayer) _minFOV = _maxFOV;
}

void WakeboardFollowPlayer::OnLateFrame() {
    constexpr float FLYING_HIGH = 1.4f;
    const Vec3 rider = target->Position();
    const Vec3 own = Owner().Position();
    Owner().SetPosition({rider.x + offset.x, own.y, own.z});

    const bool high = rider.y > FLYING_HIGH;
    cam->fieldOfView = Lerp(cam->fieldOfView, high ? _maxFOV : _minFOV, FrameTime());
    camHolder->localPosition = Lerp(camHolder->localPosition, high ? camHighPos : camLowPos, FrameTime());
}

}  // namespace kiro::small
