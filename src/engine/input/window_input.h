#pragma once

namespace engine {

/// Feeds `Input` from the window's fingers, mouse and keys, and from gamepads.
class WindowInput {
public:
    WindowInput();
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    /// Returns false once the window has been asked to close.
    bool Poll();

private:
    void FeedAxes() const;

    int gamepad = -1;
};

}  // namespace engine
