#include "games/small/wakeboard/jumper.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "games/small/wakeboard/wakeboard_game_sound_manager.h"
#include "games/small/wakeboard/wakeboard_settings.h"

namespace kiro::small {

using namespace engine;

void Jumper::OnStart() {
    rb = Owner().Get<Rigidbody>();
    _isMultiplayer = WakeboardSettings::_isMultiplayer;
}

bool Jumper::IsTouched(Half half) {
    const int middle = Screen::Get().Width() / 2;
    return std::ranges::any_of(Input::Get().Touches(), [&](const Touch& touch) {
        const float x = touch.position.x;
        return touch.phase != TouchPhase::ENDED && (half == Half::LEFT ? x < middle : x > middle);
    });
}

void Jumper::RequestJump() {
    if (std::exchange(canJump, false)) jump = true;
}

void Jumper::Drive() {
    if (canMove) rb->velocity.x = speed;
    if (std::exchange(jump, false)) {
        rb->AddImpulse(UP * jumpSpeed);
        WakeboardGameSoundManager::Get().PlayKiroJump();
    }
}

}  // namespace kiro::small
