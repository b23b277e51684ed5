/*
 * Moves a content object inside a clipped box. Pointer events move the content directly during a
 * drag, while the late frame measures its speed; after release the same late frame glides on with
 * that speed and pulls the content back into range. Both work with one range of allowed positions,
 * and axes that are switched off are masked out.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The share of a glide's speed that is left after a second.
constexpr float GLIDE = 0.1f;
/// How quickly it springs back, and how quickly the measured speed follows the finger; per second.
constexpr float SPRING = 14;
/// The share of a pull beyond the end that the content follows.
constexpr float GIVE = 0.35f;
// Below this speed a glide stops, as decay alone would never quite reach zero.
constexpr float SLOWEST = 2;

}  // namespace

void ScrollView::OnAdded() {
    Owner().GetOrAdd<ClipBox>();
    pressed += [this](const Pointer&) { velocity = {}; };
    dragBegan += [this](const Pointer& pointer) {
        dragging = true;
        velocity = {};
        lastPosition = content->localPosition;
        // Where the finger holds the content; subtracting it later keeps that point under the
        // finger.
        grip = pointer.In(Owner()) - lastPosition;
    };
    dragged += [this](const Pointer& pointer) { Follow(pointer); };
    dragEnded += [this](const Pointer&) { dragging = false; };
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

Rect ScrollView::Range() const {
    const Rect box = Owner().Box();
    const Rect own = content->Box();
    const Vec2 anchorPoint = box.At(content->anchors.At(content->pivot));
    const Vec2 scale = content->localScale;
    // For a box 100 high and content 300 high, both hanging from the top, y runs from 0 to 200.
    // Content only 60 high would give a maximum of -40, which the last line raises to 0, so it
    // stays at the top.
    const Vec2 min = box.max - own.max * scale - anchorPoint;
    const Vec2 max = box.min - own.min * scale - anchorPoint;
    return {{std::min(min.x, max.x), min.y}, {max.x, std::max(min.y, max.y)}};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // Moving the content left shows its right end, so x is read from maximum to minimum; the
    // lowest y shows the top end and gives 1.
    return {InverseLerp(range.max.x, range.min.x, content->localPosition.x),
            1 - InverseLerp(range.min.y, range.max.y, content->localPosition.y)};
}

void ScrollView::SetPosition(int axis, float normalized) {
    const Rect range = Range();
    content->localPosition[axis] = Lerp(range.max[axis], range.min[axis], normalized);
    velocity[axis] = 0;
}

void ScrollView::Follow(const Pointer& pointer) {
    const Rect range = Range();
    const Vec2 pulled = pointer.In(Owner()) - grip;
    // Within the range both ends of the blend are equal and the content follows fully; a pull 100
    // beyond the end moves it 35.
    const Vec2 wanted = Lerp(glm::clamp(pulled, range.min, range.max), pulled, GIVE);
    content->localPosition += Vec3{(wanted - Vec2{content->localPosition}) * Axes(), 0};
}

void ScrollView::OnLateFrame() {
    const float step = Clock::Get().RealDelta();
    // The step is a divisor below, so a frame without time must not get there.
    if (!content || step <= 0) return;
    const Vec2 position = content->localPosition;
    if (dragging) {
        // Blending over several frames keeps one jerky move from deciding the speed of the flick.
        if (inertia) velocity = Lerp(velocity, (position - lastPosition) / step, step * SPRING);
        lastPosition = position;
        return;
    }

    const Rect range = Range();
    const Vec2 beyond = position - glm::clamp(position, range.min, range.max);
    // The exponential makes the return independent of the frame rate: at 60 frames a second it
    // covers about 21% of the way each frame.
    const float pull = 1 - std::exp(-SPRING * step);
    for (int axis = 0; axis < 2; ++axis) {
        // Beyond an end, speed dies far faster than in a free glide, so that the spring wins.
        velocity[axis] *=
            Axes()[axis] * (beyond[axis] != 0 ? std::pow(1 - pull, 2.f) : std::pow(GLIDE, step));
        if (std::abs(velocity[axis]) < SLOWEST) velocity[axis] = 0;
        // The last half unit is closed at once, or the spring would only creep nearer.
        const float back = std::abs(beyond[axis]) < 0.5f ? beyond[axis] : beyond[axis] * pull;
        content->localPosition[axis] += velocity[axis] * step - back * Axes()[axis];
    }
}

}  // namespace engine
