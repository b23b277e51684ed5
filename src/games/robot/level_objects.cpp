/*
 * Small components that work independently of each other: the jump pad and the turbine hand the
 * robot an extra order, while the others answer a start, a touch or a call with an animation, a
 * sound or particles.
 */
#include "games/robot/level_objects.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"

namespace kiro::robot {

using namespace engine;

void DizoZodoJumpPad::Activate() {
    constexpr float ANIMATION_DELAY = 0.2f;
    player->OrderInjection(Order::JUMP_PAD, -Owner().Forward());
    CallLater(ANIMATION_DELAY, [this] { RunAnimation(); });
}

void DizoZodoJumpPad::RunAnimation() {
    Owner().Get<Animator>().SetTrigger("Activate");
}

void DizoZodoTurbine::Activate() {
    constexpr float REACH = 20;
    constexpr float SIDE = 0.2f;
    // Looks along two parallel rays, 0.2 to either side of the middle, so that a robot standing
    // slightly off the line is still found. A ray that meets another collider instead does not
    // count.
    const auto seesPlayer = [this](float side) {
        const Vec3 origin = Owner().Position() + Owner().Rotation() * RIGHT * side;
        const auto hit = Physics::Get().Raycast({origin, Owner().Forward()}, REACH);
        return hit && hit->collider->Owner().tag == PLAYER_TAG;
    };
    if (seesPlayer(-SIDE) || seesPlayer(SIDE)) player->OrderInjection(Order::TURBINE, Owner().Forward());
}

void DizoZodoTeppich::OnCollisionEnter(Collider& other) {
    if (other.Owner().tag != PLAYER_TAG) return;
    Log("Player on Floor");
    (*playerOnFloorDelegate)();
    audioSource->Play();
}

void DizoZodoBruecke::TakeStartPosition() {
    if (isActiveOnStart) anim->SetTrigger("Activate");
}

void DizoZodoFischController::OnStart() {
    constexpr float SLOWEST = 0.6f, FASTEST = 1.1f;
    // A random speed for each keeps several fish from moving in step.
    anim->speed = RandomFloat(SLOWEST, FASTEST);
}

void DizoZodoConfettiController::OnStart() {
    emitter = Owner().Get<ParticleEmitter>();
}

void DizoZodoConfettiController::Activate() {
    constexpr float AHEAD = 15, BELOW = 4;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Moves the emitter before it plays, so the burst starts where the camera looks now.
    Owner().SetPosition(camera->Owner().Position() + camera->Owner().Forward() * AHEAD - UP * BELOW);
    emitter->Play();
}

}  // namespace kiro::robot
