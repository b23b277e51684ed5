/*
 * Gathers reports as they come in and turns them into a state that holds still for a frame. The
 * Feed methods only fill the waiting members; BeginFrame moves those over and has Apply merge the
 * touches in order.
 */
#include "engine/input/input.h"

#include <utility>

namespace engine {
namespace {

float ValueIn(const std::map<std::string, float>& axes, const std::string& name) {
    const auto found = axes.find(name);
    return found == axes.end() ? 0 : found->second;
}

}  // namespace

float Input::Axis(const std::string& name) const {
    return ValueIn(axes, name);
}

bool Input::Pressed(const std::string& name) const {
    constexpr float HALF_WAY = 0.5f;
    // Going from 0.3 to 0.6 counts, from 0.6 to 0.9 does not, nor does a jump from 0.9 to -0.9.
    return std::abs(Axis(name)) >= HALF_WAY && std::abs(ValueIn(axesBefore, name)) < HALF_WAY;
}

const Touch* Input::Primary() const {
    const auto found = std::ranges::find(touches, primaryFinger, &Touch::finger);
    return hasPrimary && found != touches.end() ? &*found : nullptr;
}

void Input::BeginFrame() {
    back = std::exchange(backWaiting, false);
    // `axesWaiting` is copied, not emptied, so an axis keeps its last value until it is fed again.
    axesBefore = std::exchange(axes, axesWaiting);

    // Must precede the erasing, as PointerUp looks the finger up in `touches`. Other fingers still
    // down do not take over.
    if (PointerUp()) hasPrimary = false;
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::ENDED; });
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::STATIONARY, touch.position};
    while (!waiting.empty() && Apply(waiting.front())) waiting.pop_front();
    if (Primary()) pointer = Primary()->position;
}

bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (report.phase != TouchPhase::BEGAN) return true;
        touches.push_back(report);
        if (!std::exchange(hasPrimary, true)) primaryFinger = report.finger;
        return true;
    }
    // However quick a tap is, its press and its release each get a frame.
    if (touch->phase == TouchPhase::BEGAN || touch->phase == TouchPhase::ENDED) return false;
    touch->phase = report.phase == TouchPhase::ENDED ? TouchPhase::ENDED : TouchPhase::MOVED;
    // Moves within a frame add up: x from 10 to 14 to 20 gives 10.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    return true;
}

}  // namespace engine
