/*
 * Empties SDL's event queue into `Input` once per `Poll`, then samples keys and gamepad as axes.
 * Mouse and fingers take the same path as touches, turned into pixels from the bottom left.
 * Presses and moves come from events, while axes are read as they stand after the queue has been
 * worked off.
 */
#include "engine/input/window_input.h"

#include <SDL.h>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr int MOUSE_FINGER = -1;

// SDL counts y from the top: in a window 1080 high, a y of 80 becomes 1000.
void FeedMouse(TouchPhase phase, int x, int y) {
    Input::Get().FeedTouch(MOUSE_FINGER, phase, {x, Screen::Get().Height() - y});
}

// SDL gives fingers as fractions of the window, so a y of 0.25 at a height of 1080 becomes 810.
void FeedFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    Input::Get().FeedTouch(static_cast<int>(finger.fingerId), phase,
                           Vec2{finger.x, 1 - finger.y} * Vec2{Screen::Get().Size()});
}

}  // namespace

WindowInput::WindowInput() {
    // Otherwise SDL would also report a finger as a mouse, and one touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

WindowInput::~WindowInput() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool WindowInput::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Returns at once: later events stay queued, and the axes are not fed.
            case SDL_QUIT: return false;
            case SDL_FINGERDOWN: FeedFinger(TouchPhase::BEGAN, event.tfinger); break;
            case SDL_FINGERMOTION: FeedFinger(TouchPhase::MOVED, event.tfinger); break;
            case SDL_FINGERUP: FeedFinger(TouchPhase::ENDED, event.tfinger); break;
            case SDL_MOUSEMOTION: FeedMouse(TouchPhase::MOVED, event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                FeedMouse(event.button.state ? TouchPhase::BEGAN : TouchPhase::ENDED, event.button.x,
                          event.button.y);
                break;
            case SDL_KEYDOWN:
                // A key held down repeats, and would go back again and again.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                    Input::Get().FeedBack();
                break;
            case SDL_WINDOWEVENT:
                // What was covered may have lost its picture.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Screen::Get().Invalidate();
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // This event carries a device index, not the lasting instance id that `FeedAxes`
                // looks up. The pad opened last replaces the one before.
                if (SDL_GameControllerOpen(event.cdevice.which))
                    gamepad = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
                break;
            default: break;
        }
    }
    FeedAxes();
    return true;
}

void WindowInput::FeedAxes() const {
    constexpr float DEAD_ZONE = 0.2f;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(gamepad);
    const auto held = [&](SDL_Scancode key, SDL_GameControllerButton button) {
        return keys[key] || (pad && SDL_GameControllerGetButton(pad, button)) ? 1.f : 0.f;
    };
    const auto stick = [&](SDL_GameControllerAxis axis) {
        const float value = pad ? SDL_GameControllerGetAxis(pad, axis) / 32767.f : 0;
        // Cut off, not rescaled: 0.19 gives 0, but 0.25 stays 0.25.
        return std::abs(value) < DEAD_ZONE ? 0 : value;
    };
    const auto feed = [](const char* name, float value) {
        // Key and stick add up, so both held to the right make 2, which becomes 1.
        Input::Get().FeedAxis(name, std::clamp(value, -1.f, 1.f));
    };

    feed("Horizontal", held(SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                           held(SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT) +
                           stick(SDL_CONTROLLER_AXIS_LEFTX));
    // The stick is subtracted because SDL's y axis grows downwards, unlike the axis fed here.
    feed("Vertical", held(SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP) -
                         held(SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN) -
                         stick(SDL_CONTROLLER_AXIS_LEFTY));
    feed("Fire1", held(SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_A));
}

}  // namespace engine
