/*
 * Sorts touches into those that may jump and those to ignore, and moves the body. A jump passes
 * through two flags: landing arms it, RequestJump turns that into a request, and Drive carries it
 * out in the next physics step.
 */
#include "games/small/wakeboard/jumper.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/touch_map.h"
#include "engine/scene/object.h"
#include "games/small/wakeboard/wakeboard_game_sound_manager.h"
#include "games/small/wakeboard/wakeboard_settings.h"

namespace kiro::small {

using namespace engine;

void Jumper::OnStart() {
    rb = Owner().Get<Rigidbody>();
    _isMultiplayer = WakeboardSettings::_isMultiplayer;
}

bool Jumper::IsTouched(std::optional<Half> half) {
    const int middle = Screen::Get().Width() / 2;
    std::optional<TouchMap> controls;
    bool touched = false;
    for (const Touch& touch : Input::Get().Touches()) {
        if (touch.phase == TouchPhase::BEGAN) {
            // Built at most once a call, and only if a finger has just come down.
            if (!controls) controls.emplace();
            ignoredFingers.erase(touch.finger);
            if (!canMove || controls->At(touch.position).area) ignoredFingers.insert(touch.finger);
        }
        if (touch.phase == TouchPhase::ENDED) {
            ignoredFingers.erase(touch.finger);
            continue;
        }
        const float x = touch.position.x;
        const bool onItsHalf = !half || (*half == Half::LEFT ? x < middle : x > middle);
        // The loop does not stop at the first match, because later touches must still update the
        // ignored fingers.
        touched = touched || (onItsHalf && !ignoredFingers.contains(touch.finger));
    }
    return touched;
}

void Jumper::RequestJump() {
    // Asking uses up the permission, so a finger held down gives one jump until SetCanJump arms
    // the next.
    if (std::exchange(canJump, false)) jump = true;
}

void Jumper::Drive() {
    // Only the forward speed is set, which leaves rising and falling to the physics.
    if (canMove) rb->velocity.x = speed;
    if (std::exchange(jump, false)) {
        rb->AddImpulse(UP * jumpSpeed);
        WakeboardGameSoundManager::Get().PlayKiroJump();
    }
}

}  // namespace kiro::small
