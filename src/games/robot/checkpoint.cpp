/*
 * Plays out a checkpoint or the goal. Both first raise the event that clears the register. A
 * checkpoint then announces itself and eases the camera rig to its next pose, while the goal
 * starts confetti and cheering and raises the finish event after a delay.
 */
#include "games/robot/checkpoint.h"

#include "app/services/tween.h"
#include "games/robot/dizo_zodo_controller.h"
#include "games/robot/level_objects.h"

namespace kiro::robot {

using namespace engine;

namespace {

constexpr float CHEER_DELAY = 0.2f;
constexpr float END_CARD_DELAY = 1;

float SmootherStep(float t) {
    // The slope is zero at both ends, so the rig starts and stops softly: 0.25 gives about 0.10,
    // and 0.5 gives 0.5.
    return t * t * t * (t * (6 * t - 15) + 10);
}

/// The normalised straight blend of two turns, the shorter way round.
Quat Blend(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same turn, so the flip changes only the path.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void DizoZodoCheckpoint::Activate() {
    // Later calls end here, so the camera never starts a second move.
    if (std::exchange(wasActivated, true)) return;
    (*clearRegisterDelegate)();
    (*checkpointReachedDelegate)();
    StartRoutine(MoveCamera());
    Owner().Get<AudioSource>().PlayOnce(moveCamClip);
}

Routine DizoZodoCheckpoint::MoveCamera() {
    const Vec3 from = CamHolder->Position();
    const Vec3 to = targetCamPosition == Vec3{0} ? from : targetCamPosition;
    const Quat fromRotation = CamHolder->Rotation();
    const Quat toRotation = Euler(targetCamRotation);
    return Tween(duration, Ease::LINEAR, [=, this](float t) {
        // The last step sets the exact target, free of rounding from the blend.
        const bool done = t >= 1;
        CamHolder->SetPosition(done ? to : Lerp(from, to, SmootherStep(t)));
        CamHolder->SetRotation(done ? toRotation : Blend(fromRotation, toRotation, SmootherStep(t)));
    });
}

void DizoZodoCheckpoint::LevelComplete() {
    (*clearRegisterDelegate)();
    if (const Ref<DizoZodoConfettiController> confetti = *DizoZodoConfettiController::instance)
        confetti->Activate();
    StartRoutine(Celebrate());
}

Routine DizoZodoCheckpoint::Celebrate() {
    const Ref<Object> player = Stage::Get().FindWithTag(PLAYER_TAG);
    auto& robot = player->Get<DizoZodoController>();
    robot.roboAnim->SetTrigger("Finish");
    robot.PlayFinalSound(CHEER_DELAY);
    Owner().Get<AudioSource>().PlayOnce(levelFinishedClip);
    co_await Seconds{END_CARD_DELAY};
    (*levelFinishedDelegate)();
}

}  // namespace kiro::robot
