#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

/// A finger on the screen in this frame. Pixels count from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

/// The fingers, keys and gamepad as they are in this frame. A mouse is one finger.
class Input : public Service<Input> {
public:
    const std::vector<Touch>& Touches() const { return touches; }

    // The primary pointer is the finger that came down while there was none.
    bool PointerDown() const { return Primary() && Primary()->phase == TouchPhase::BEGAN; }
    /// Also in the frame in which it goes down.
    bool PointerHeld() const { return Primary() && Primary()->phase != TouchPhase::ENDED; }
    bool PointerUp() const { return Primary() && Primary()->phase == TouchPhase::ENDED; }
    /// Where it is, or was last.
    Vec2 Pointer() const { return pointer; }
    /// Which finger it is, or was last.
    int PointerFinger() const { return primaryFinger; }

    bool BackPressed() const { return back; }
    /// "Horizontal" and "Vertical" run from -1 to 1; "Fire1" is 0 or 1.
    float Axis(const std::string& name) const;
    /// Whether the axis has left its rest in this frame.
    bool Pressed(const std::string& name) const;

    // What the window or the driver reports; it takes effect with the next frame.
    void FeedTouch(int finger, TouchPhase phase, Vec2 position) {
        waiting.push_back({finger, phase, position});
    }
    void FeedBack() { backWaiting = true; }
    void FeedAxis(const std::string& name, float value) { axesWaiting[name] = value; }
    void BeginFrame();

private:
    const Touch* Primary() const;
    /// Whether there was room for it in this frame.
    bool Apply(const Touch& report);

    std::deque<Touch> waiting;
    std::vector<Touch> touches;
    int primaryFinger = 0;
    bool hasPrimary = false;
    Vec2 pointer;
    bool back = false;
    bool backWaiting = false;
    std::map<std::string, float> axes, axesBefore, axesWaiting;
};

}  // namespace engine
