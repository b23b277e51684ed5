/*
 * Keeps one gesture per finger, from a press that an area answers to the lift. A gesture starts as
 * pressed; a long enough slip hands it to an area that takes the drag, and from then on it can no
 * longer click. Each press and each lift looks at a new `TouchMap`, so areas that have moved
 * meanwhile are found where they are now.
 */
#include "engine/input/touch_router.h"

#include "engine/core/guard.h"
#include "engine/graphics/screen.h"
#include "engine/input/touch_map.h"

namespace engine {
namespace {

/// Canvas units that a finger may slip before its press becomes a drag.
constexpr float DEAD_ZONE = 20;

/// The nearest active area from `start` upwards that `suits`.
TouchArea* NearestArea(const Ref<TouchArea>& start, const auto& suits) {
    for (Object* object = start ? &start->Owner() : nullptr; object; object = object->Parent()) {
        auto* area = object->Find<TouchArea>();
        if (area && area->IsActive() && area->interactable && suits(*area)) return area;
    }
    return nullptr;
}

}  // namespace

void TouchRouter::Route(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        Guarded([&] {
            if (touch.phase == TouchPhase::BEGAN) return Begin(touch);
            const auto found = gestures.find(touch.finger);
            // A finger that came down where nothing answered has no gesture, and its moves and
            // lift go nowhere.
            if (found == gestures.end()) return;
            Gesture& gesture = found->second;
            gesture.pointer.position = touch.position;
            gesture.pointer.delta = touch.delta;
            // Moving comes before ending, so a touch that slips and lifts in one report still
            // becomes a drag and can be dropped.
            if (touch.delta != Vec2{0}) Move(gesture);
            if (touch.phase == TouchPhase::ENDED) End(gesture);
        });
        if (touch.phase == TouchPhase::ENDED) gestures.erase(touch.finger);
    }
}

void TouchRouter::Begin(const Touch& touch) {
    const TouchMap::Hit hit = TouchMap{}.At(touch.position);
    // Noted before the check for an answer, so a disabled control counts too. The lift does not
    // clear it; only the finger's next press does.
    if (hit.area && hit.onScreen) {
        onScreen.insert(touch.finger);
    } else {
        onScreen.erase(touch.finger);
    }
    if (!hit.answers) return;
    Gesture& gesture =
        gestures[touch.finger] = {{touch.finger, touch.position, touch.position, {}, hit.view}, hit.area};
    hit.area->Owner().DeliverTouch();
    hit.area->pressed(gesture.pointer);
}

void TouchRouter::Move(Gesture& gesture) {
    Pointer& pointer = gesture.pointer;
    const Vec2 way = pointer.position - pointer.start;
    // Measured from the start, not the last frame: at a canvas scale of 2 the finger must be more
    // than 40 pixels away.
    if (gesture.pressed && glm::length(way) > DEAD_ZONE * Screen::Get().CanvasScale()) {
        gesture.dragging = NearestArea(
            gesture.pressed, [&](const TouchArea& area) { return area.TakesDrag(way) && !IsDragged(area); });
        // With no taker the press lives on: the next move asks again, and a lift can still click.
        if (!gesture.dragging) return;
        pointer.dragged = gesture.dragging->Owner();
        std::exchange(gesture.pressed, {})->released(pointer);
        gesture.dragging->dragBegan(pointer);
    }
    if (gesture.dragging && gesture.dragging->IsStepping()) gesture.dragging->dragged(pointer);
}

void TouchRouter::End(Gesture& gesture) {
    const Pointer& pointer = gesture.pointer;
    if (gesture.pressed) {
        const TouchMap::Hit hit = TouchMap{}.At(pointer.position);
        gesture.pressed->released(pointer);
        if (hit.area == gesture.pressed && hit.answers) hit.area->clicked();
    } else if (gesture.dragging) {
        // The dragged object may lie under the finger, so it and its children are passed over to
        // find what is beneath.
        const TouchMap::Hit hit = TouchMap{}.At(pointer.position, &gesture.dragging->Owner());
        TouchArea* receiver =
            NearestArea(hit.area, [](const TouchArea& area) { return !area.dropped.Empty(); });
        if (receiver && hit.answers) receiver->dropped(pointer);
        gesture.dragging->dragEnded(pointer);
    }
}

bool TouchRouter::IsDragged(const TouchArea& area) const {
    return std::ranges::any_of(gestures,
                               [&](const auto& entry) { return entry.second.dragging.Get() == &area; });
}

}  // namespace engine
