/*
 * Flies an object from start over peak to end, and keeps its position in a static for the next
 * scene.
 */
#include "world/scenery/flugzeug.h"

#include "engine/core/clock.h"

namespace kiro::world {

using namespace engine;

void Flugzeug::OnStart() {
    // Zero means that nothing is stored yet, so the object keeps its own place.
    if (*s_lastPos != Vec3{0}) Flieger->localPosition = s_lastPos;
}

void Flugzeug::OnFrame() {
    Vec3& position = Flieger->localPosition;
    // Right of the peak it heads for the peak, from there on for the end.
    const Vec3 target = (position.x > PeakPos->localPosition.x ? PeakPos : EndPos)->localPosition;
    position = MoveTowards(position, target, speed * FrameTime());
    if (position.x <= EndPos->localPosition.x) position = StartPos->localPosition;
    s_lastPos = position;
}

}  // namespace kiro::world
