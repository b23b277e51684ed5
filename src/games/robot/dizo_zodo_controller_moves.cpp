/*
 * Holds the robot's moves and the probes they depend on. DecodeOrder starts a move and returns how
 * long the run should wait. Steps, turns and turbine slides are routines kept in myAnimation, and
 * a new move is refused while one is running. Jumps and jump pads only push the rigid body, so
 * their landing shows in isGrounded, which OnFixedStep refreshes and the run loop checks before
 * the next order.
 */
#include "engine/core/log.h"
#include "games/robot/dizo_zodo_controller.h"

namespace kiro::robot {

using namespace engine;

namespace {

// Seconds.
constexpr float PAUSE_AFTER_MOVE = 0.05f;
constexpr float JUMP_WAIT = 0.6f;
constexpr float JUMP_PAD_WAIT = 0.4f;
constexpr float END_WAIT = 0.2f;
constexpr float IDLE_WAIT = 0.6f;
constexpr float SHORTEST_SLIDE = 0.05f;
constexpr float SLIDE_PER_FIELD = 0.25f;

// The parts of a push.
constexpr float LIFT = 2;
constexpr float JUMP_REACH = 0.25f;
constexpr float JUMP_PAD_REACH = 0.5f;

// The lengths of rays.
constexpr float GROUND_PROBE = 0.05f;
constexpr float OBSTACLE_PROBE = 20;
constexpr float FLOOR_PROBE = 10;
constexpr int PROBED_FIELDS = 19;

}  // namespace

void DizoZodoController::OnFixedStep() {
    // The ray follows the robot's own down, not the world's.
    const Ray down{collisionCheckGround->Position(), Owner().Rotation() * -UP};
    const bool grounded = Physics::Get().Raycast(down, GROUND_PROBE, layermask).has_value();
    // Sounds only on the change from air to ground, and not while the intro figure stands in.
    if (grounded && !isGrounded && PlayKiro->Active()) audioSource->PlayOnce(landenClip);
    isGrounded = grounded;
}

float DizoZodoController::DecodeOrder(Order dir) {
    switch (dir) {
        case Order::FORWARD: return Move(true);
        case Order::BACKWARD: return Move(false);
        case Order::TURN_LEFT: return Rotate(true);
        case Order::TURN_RIGHT: return Rotate(false);
        // A push has no routine to wait for, so the time is fixed; it holds even when Jump
        // refuses.
        case Order::JUMP: Jump(); return JUMP_WAIT;
        case Order::JUMP_PAD: JumpPad(); return JUMP_PAD_WAIT;
        case Order::U_TURN: return UTurn();
        case Order::TURBINE: return Turbine();
        case Order::END: return END_WAIT;
    }
    return IDLE_WAIT;
}

bool DizoZodoController::Check(bool front, bool jump) const {
    const Vec3 direction = front ? Owner().Forward() : -Owner().Forward();
    // The raised probe lets a jump onto something that would block a step, as long as the space
    // above it is free.
    const Vec3 offset = jump ? UP : Vec3{0};
    return std::ranges::none_of(
        std::array{collisionCheckLow, collisionCheckMiddle, collisionCheckHigh}, [&](const auto& probe) {
            return Physics::Get().Raycast({probe->Position() + offset, direction}, 1, layermask).has_value();
        });
}

float DizoZodoController::Move(bool forward) {
    // A blocked step returns 0: the order is used up and the run goes straight on to the next.
    if (myAnimation.Running() || !Check(forward, false)) return 0;
    audioSource->PlayOnce(moveCLip);
    roboAnim->SetTrigger("Move");
    const Vec3 target = Owner().Position() + (forward ? Owner().Forward() : -Owner().Forward());
    myAnimation = StartRoutine(Glide(target, moveDurationPerField, Ease::LINEAR));
    return moveDurationPerField + PAUSE_AFTER_MOVE;
}

float DizoZodoController::Rotate(bool left) {
    return TurnBy(left ? -90 : 90);
}

float DizoZodoController::UTurn() {
    return TurnBy(-180);
}

float DizoZodoController::TurnBy(float degrees) {
    if (myAnimation.Running()) return 0;
    audioSource->PlayOnce(rotateClip);
    // Multiplying from the left turns about the world's vertical; negative degrees turn left.
    myAnimation = StartRoutine(Turn(AngleAxis(degrees, UP) * Owner().Rotation()));
    return moveDurationPerField + PAUSE_AFTER_MOVE;
}

void DizoZodoController::Jump() {
    if (myAnimation.Running() || !Check(true, true)) return;
    audioSource->PlayOnce(jumpClip);
    // At a jumpPower of 100 this is 200 upwards and 25 forwards.
    rb->AddForce((UP * LIFT + Owner().Forward() * JUMP_REACH) * jumpPower);
    Log("Jump");
}

void DizoZodoController::JumpPad() {
    if (myAnimation.Running()) return;
    audioSource->PlayOnce(jumpPadClip);
    rb->AddForce((UP * LIFT + jumppadDir * JUMP_PAD_REACH) * jumpPadPower);
    Log("JumpPad");
}

float DizoZodoController::Turbine() {
    if (myAnimation.Running()) return 0;
    audioSource->PlayOnce(turbineClip);
    const Vec3 target = SlideTarget();
    // A slide over four fields takes 0.05 + 4 * 0.25 = 1.05 seconds.
    const float duration = SHORTEST_SLIDE + SLIDE_PER_FIELD * glm::distance(Owner().Position(), target);
    myAnimation = StartRoutine(Slide(target, duration));
    return duration;
}

Vec3 DizoZodoController::SlideTarget() const {
    Physics& physics = Physics::Get();
    const Vec3 position = Owner().Position();
    if (const auto obstacle = physics.Raycast({position, jumppadDir}, OBSTACLE_PROBE)) {
        // Uses the middle of the obstacle, not the point that was hit: one at x 7, met while
        // moving right, stops the robot at x 6.
        const Vec3 before = glm::round(obstacle->collider->Owner().Position() - jumppadDir);
        return {before.x, position.y, before.z};
    }
    Vec3 target = position;
    // With no obstacle, feels for floor field by field and stops before the first gap. If the very
    // next field has none, the target is the robot's own place.
    for (int i = 0;
         i < PROBED_FIELDS && physics.Raycast({target + jumppadDir, -UP}, FLOOR_PROBE, layermaskTurbine);
         ++i) {
        Log("Hit something");
        target += jumppadDir;
    }
    return target;
}

Routine DizoZodoController::Glide(Vec3 to, float duration, Ease ease) {
    // Also what GetLastPos reports: where the latest glide began.
    lastPosition = Owner().Position();
    for (const float t : Progress{duration, ease}) {
        Owner().SetPosition(Lerp(lastPosition, to, t));
        // Carried over a gap, it must not gather speed from a fall that is not happening.
        rb->velocity = {};
        co_await NextFrame{};
    }
    Owner().SetPosition(to);
}

Routine DizoZodoController::Slide(Vec3 to, float duration) {
    auto glide = Glide(to, duration, Ease::IN_OUT);
    co_await glide;
    // Cuts the turbine's sound when the slide ends, however long the clip is.
    audioSource->Stop();
}

Routine DizoZodoController::Turn(Quat to) {
    const Quat from = Owner().Rotation();
    for (const float t : Progress{moveDurationPerField}) {
        // A straight blend of two quaternions is shorter than one, so it must be normalised to
        // remain a rotation.
        Owner().SetRotation(glm::normalize(glm::lerp(from, to, t)));
        co_await NextFrame{};
    }
    // Ends on the exact heading, so errors do not build up over many turns.
    Owner().SetRotation(to);
}

}  // namespace kiro::robot
