#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"

namespace engine {

/// Turns the fingers into presses, clicks, drags and drops on touch areas.
class TouchRouter {
public:
    void Route(const std::vector<Touch>& touches);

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
};

}  // namespace engine
