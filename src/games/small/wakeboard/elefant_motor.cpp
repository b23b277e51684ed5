/*
 * Adapts the shared jumping body to the elephant: it drives in every physics step, sounds while it
 * may move, and takes jumps from touches only with two players.
 */
#include "games/small/wakeboard/elefant_motor.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "games/small/wakeboard/wakeboard_game_sound_manager.h"

namespace kiro::small {

using namespace engine;

void ElefantMotor::OnStart() {
    // The base must start first, as it sets the _isMultiplayer read below.
    Jumper::OnStart();
    Device::Get().targetFrameRate = 60;
    _anim->SetFlag("animateMovement", !_isMultiplayer);
}

void ElefantMotor::OnFrame() {
    // Asked in every frame, even when the answer is unused, so that no finger coming down is
    // missed.
    const bool touched = IsTouched(Half::RIGHT);
    if (_isMultiplayer && _gameStarted && touched) RequestJump();
}

void ElefantMotor::SetCanMove(bool val) {
    Jumper::SetCanMove(val);
    auto& sounds = WakeboardGameSoundManager::Get();
    val ? sounds.PlayEleSound() : sounds.StopEleSound();
    _gameStarted = true;
}

void ElefantMotor::SetCanJump(bool val) {
    Jumper::SetCanJump(val);
    Log("Set can jump on elefant");
}

}  // namespace kiro::small
