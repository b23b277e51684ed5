#pragma once

#include <utility>

namespace engine {

/// The mode for a cardboard viewer. While it runs, a `StereoView` shows its camera's picture once for each
/// eye.
class StereoViewer {
public:
    /// Begins to load the mode, which takes until the next frame.
    void Initialise() {
        if (state == State::OFF) state = State::INITIALISING;
    }
    bool IsInitialising() const { return state == State::INITIALISING; }
    bool IsInitialised() const { return state == State::READY || state == State::RUNNING; }
    void Deinitialise() { state = State::OFF; }

    void Start() {
        if (IsInitialised()) state = State::RUNNING;
    }
    void Stop() {
        if (IsRunning()) state = State::READY;
    }
    bool IsRunning() const { return state == State::RUNNING; }

    void PressCloseButton() { closeTouched = true; }
    /// True for the one frame after the press.
    bool CloseButtonPressed() const { return closePressed; }

    void Step() {
        if (IsInitialising()) state = available ? State::READY : State::OFF;
        closePressed = std::exchange(closeTouched, false);
    }

    /// Without it, initialising fails.
    bool available = true;

private:
    enum class State { OFF, INITIALISING, READY, RUNNING };

    State state = State::OFF;
    bool closeTouched = false;
    bool closePressed = false;
};

}  // namespace engine
