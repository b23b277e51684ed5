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
    /// Whether the primary pointer, when it last came down, landed on something that a screen canvas shows (a
    /// control, a panel, a dialog, also one that does not answer now). The world beneath is not to follow it.
    bool PointerOnScreen() const { return onScreen.contains(Input::Get().PointerFinger()); }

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
    /// The fingers that came down on a screen canvas.
    std::set<int> onScreen;
};

}  // namespace engine
