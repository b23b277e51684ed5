#pragma once

#include <map>
#include <set>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"

namespace engine {

/// Turns the fingers into presses, clicks, drags and drops on touch areas.
class TouchRouter : public Service<TouchRouter> {
public:
    void Route(const std::vector<Touch>& touches);
    /// Whether the finger came down on something that a screen canvas shows (a control, a panel, a dialog,
    /// also one that does not answer now), so that what lies in the world beneath is not to follow it.
    bool OnScreen(int finger) const { return onScreen.contains(finger); }

private:
    struct Gesture {
        Pointer pointer;
        /// Until the press is over.
        Ref<TouchArea> pressed;
        Ref<TouchArea> dragging;
    };

    void Begin(const Touch& touch);
    void Move(Gesture& gesture);
    void End(Gesture& gesture);
    bool IsDragged(const TouchArea& area) const;

    std::map<int, Gesture> gestures;
    std::set<int> onScreen;
};

}  // namespace engine
