/*
 * Turns touches into Kiro's movement. OnFrame starts, follows and ends a drag, then lets a glide
 * run out; Move sets gait and speed, and Advance does the step. A touch that began on Kiro leads
 * to a trick when it is released. Input is held back by moveEnabled, and performing marks that a
 * trick is the reason, so that only then the end of an animation gives it back. MoveToPosition
 * moves him by a routine instead.
 */
#include "world/character/kiro_input_controller.h"

#include "engine/core/easing.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/touch_router.h"
#include "world/character/kiro_sound_manager.h"

namespace kiro::world {

using namespace engine;

namespace {

constexpr float IDLE_AFTER_SECONDS = 5;

// A drag is measured in parts of the screen's width.
constexpr int WALK_DRAG_PARTS = 20;
// On a screen 1000 wide a drag moves him from 50 on, and makes him run beyond 200.
constexpr int RUN_DRAG_PARTS = 5;

constexpr float WALK_FACTOR = 0.8f;
constexpr float FULL_RUN_FACTOR = 1.6f;
constexpr float RAMP_UP_PER_SECOND = 0.5f;
constexpr float RAMP_DOWN_PER_SECOND = 0.25f;

// Four units a second, the same as the default speed.
constexpr float AUTO_MOVE_SECONDS_PER_UNIT = 0.25f;
constexpr float AUTO_MOVE_REST_SECONDS = 0.25f;

// A swipe is measured in screen heights.
constexpr float JUMP_SWIPE = 0.4f;
constexpr float HANDSTAND_SWIPE = 0.15f;
constexpr float SIT_SWIPE = -0.2f;
constexpr int TWIRL_SWIPE_PARTS = 10;

float PartOfWidth(int parts) {
    return static_cast<float>(Screen::Get().Width() / parts);
}

}  // namespace

void KiroInputController::OnStart() {
    // InitPos is static and so outlives this object; without a stored position he starts at x 0 on
    // the baseline.
    Owner().SetPosition(useInitPos && *InitPos != NO_POSITION ? *InitPos : Vec3{0, TOP_BASELINE, 0});
    SetUnderwater(s_isUnderWaterStatic);
    SetOnSkateboard(s_isOnSkateboardStatic);
    if (isInSpace) {
        useBreakdown = true;
        KiroSoundManager::Get().SetWalkMode(WALKMODE::RAKETE);
    }
}

// Only notes the touch; EndDrag picks the trick once the swipe is complete.
void KiroInputController::OnTouch() {
    if (Performs()) kiroAnimationTriggered = true;
}

void KiroInputController::OnFrame() {
    const Input& input = Input::Get();
    WatchForIdleness();
    // A touch on what the screen shows over the world (its controls, the panel, a dialog) is theirs alone.
    const bool inWorld = !TouchRouter::Get().PointerOnScreen();
    if (input.PointerDown() && inWorld) BeginDrag();
    if (input.PointerHeld()) {
        lastInput = 0;
        if (!inWorld || kiroAnimationTriggered) return;
        dragDistance = std::abs(input.Pointer().x - dragStart.x);
        // The threshold counts only for setting off. Once he moves, he follows even a drag that
        // has shrunk below it.
        if (dragDistance < PartOfWidth(WALK_DRAG_PARTS) && !p_isRunning) return;
        FollowDrag();
    }
    if (input.PointerUp() && inWorld) EndDrag();
    if (breakDown) Brake();
}

void KiroInputController::WatchForIdleness() {
    lastInput += FrameTime();
    if (lastInput <= IDLE_AFTER_SECONDS) return;
    // Starting again from 0 makes him idle every five seconds, not in every frame after the fifth.
    lastInput = 0;
    if (Performs() && moveEnabled) Perform("Idle");
}

void KiroInputController::BeginDrag() {
    dragStart = Input::Get().Pointer();
    // A rest trigger left over from the last stop could otherwise interrupt the new movement.
    animator->ResetTrigger("Reset");
    animator->ResetTrigger("IdleUnterwasser");
}

void KiroInputController::FollowDrag() {
    const float x = Input::Get().Pointer().x;
    if (x != dragStart.x) Move(x > dragStart.x ? 1 : -1);
}

void KiroInputController::EndDrag() {
    // With a glide the speed modifier is kept, as Brake works it down from there; StopRun would
    // set it back to 1.
    if (p_isRunning && useBreakdown) {
        animator->SetTrigger(RestTrigger());
        p_isRunning = false;
        breakDown = true;
        if (isInSpace) KiroSoundManager::Get().StopRaketenSound();
    } else if (!isInSpace && moveEnabled) {
        StopRun();
    }
    // The flag is cleared even when input is off, so that such a touch does not cause a trick
    // later.
    if (std::exchange(kiroAnimationTriggered, false) && moveEnabled) KiroIdleAnimations();
}

// The vertical part is tested first. On a screen 1000 high, 450 up is a jump, 200 up a handstand
// and 250 down sits him down; otherwise more than 100 sideways makes him twirl, and anything
// smaller is an idle moment.
void KiroInputController::KiroIdleAnimations() {
    const Vec2 swipe = Input::Get().Pointer() - dragStart;
    const int height = Screen::Get().Height();
    const float rise = swipe.y / static_cast<float>(height);
    if (rise > JUMP_SWIPE) {
        Perform("Freudensprung");
    } else if (rise > HANDSTAND_SWIPE) {
        Perform("Handstand");
    } else if (rise < SIT_SWIPE) {
        Perform("Popo");
    } else if (std::abs(swipe.x) > static_cast<float>(height / TWIRL_SWIPE_PARTS)) {
        kiroRenderer->flipX = swipe.x < 0;
        Perform("Drehwirbel");
    } else {
        Perform("Idle");
    }
}

void KiroInputController::Perform(const std::string& trick) {
    SetMoveEnabled(false);
    // Has to follow SetMoveEnabled, which clears the flag.
    performing = true;
    animator->SetTrigger(trick);
}

// Does nothing when a ride or an automatic move holds the input, so a trick's late ending cannot
// take it from them.
void KiroInputController::EndPerformance() {
    if (performing) SetMoveEnabled(true);
}

void KiroInputController::SetMoveEnabled(bool enable) {
    moveEnabled = enable;
    if (std::exchange(performing, false)) animator->SetTrigger(RestTrigger());
    if (!enable && p_isRunning) StopRun();
}

void KiroInputController::Move(int direction) {
    if (!moveEnabled) return;
    breakDown = false;
    // In water and in space turning round costs the speed gained; elsewhere it is kept.
    if (direction != MovingDirection && (s_isUnderWater || isInSpace)) speedModifier = 1;
    MovingDirection = direction;
    kiroRenderer->flipX = direction < 0;

    const bool starts = !std::exchange(p_isRunning, true);
    // A run does not fall back to a walk when the drag gets shorter; he has to stop first.
    const bool walks = (starts || p_isWalking) && dragDistance <= PartOfWidth(RUN_DRAG_PARTS);
    // Modes that glide get their trigger at the start only.
    const bool changesGait = std::exchange(p_isWalking, walks) != walks && !useBreakdown;
    if (starts || changesGait) animator->SetTrigger(MoveTrigger());
    if (walks) return Advance(WALK_FACTOR);

    // Full speed takes two seconds. The animation and the step share one factor, up to 1.6, so
    // that the feet keep pace with the ground.
    speedModifier = std::min(speedModifier + RAMP_UP_PER_SECOND * FrameTime(), 2.f);
    animator->speed = Lerp(1.f, FULL_RUN_FACTOR, Eased(Ease::IN, speedModifier - 1));
    Advance(animator->speed);
}

void KiroInputController::Brake() {
    if (!moveEnabled) return;
    // From 2 down to 1 takes four seconds. The factor starts from 0 and not from 1 as in Move, so
    // he comes to a standstill: a modifier of 1.5 gives 0.8.
    speedModifier = std::max(speedModifier - RAMP_DOWN_PER_SECOND * FrameTime(), 1.f);
    Advance(Lerp(0.f, FULL_RUN_FACTOR, speedModifier - 1));
    if (speedModifier > 1) return;
    breakDown = false;
    KiroSoundManager::Get().StopSound();
}

void KiroInputController::Advance(float factor) {
    const float step = factor * speed * FrameTime() * static_cast<float>(MovingDirection);
    Owner().SetPosition(Owner().Position() + RIGHT * step);
    // Keeps the static start position up to date, for the next controller that begins from it.
    if (updateInitPos) InitPos = Owner().Position();
}

void KiroInputController::StopRun() {
    p_isRunning = false;
    p_isWalking = true;
    speedModifier = 1;
    animator->speed = 1;
    animator->SetTrigger(RestTrigger());
}

// Replaces the callback too: that of a walk cut short is never called.
void KiroInputController::MoveToPosition(Vec3 target, OnAutoMoveDoneDelegate done) {
    OnAutoMoveDone = std::move(done);
    autoMove.Stop();
    autoMove = StartRoutine(AnimateMove(target));
}

Routine KiroInputController::AnimateMove(Vec3 target) {
    const Vec3 start = Owner().Position();
    SetMoveEnabled(false);
    // A glide that the move cut short is not to carry him on from where it ends.
    breakDown = false;
    speedModifier = 1;
    // Set after SetMoveEnabled, which may stop a run and mark him as walking; this way MoveTrigger
    // chooses the run on land.
    p_isWalking = false;
    animator->speed = 1;
    animator->SetTrigger(MoveTrigger());
    kiroRenderer->flipX = start.x > target.x;
    for (float t : Progress{glm::distance(start, target) * AUTO_MOVE_SECONDS_PER_UNIT}) {
        Owner().SetPosition(Lerp(start, target, t));
        lastInput = 0;
        co_await NextFrame{};
    }
    Owner().SetPosition(target);
    if (updateInitPos) InitPos = target;
    animator->SetTrigger(RestTrigger());
    co_await Seconds{AUTO_MOVE_REST_SECONDS};

    p_isWalking = true;
    moveEnabled = true;
    // The callback may start the next move, which is not to stop this one.
    autoMove = {};
    // Calls a copy, because the callback may start a move that overwrites OnAutoMoveDone while it
    // is still running.
    if (const Action done = OnAutoMoveDone) done();
}

void KiroInputController::SetUnderwater(bool on) {
    if (std::exchange(s_isUnderWater, on) != on) ChangeMode(on, "WechselUnterwasser");
}

void KiroInputController::SetOnSkateboard(bool on) {
    if (std::exchange(s_isOnSkateboard, on) != on) ChangeMode(on, "WechselSkateboard");
}

// The callers have already changed the mode's flag, so MoveTrigger answers for the new mode. A
// trick is ended first, which gives the input back.
void KiroInputController::ChangeMode(bool glides, const std::string& trigger) {
    EndPerformance();
    useBreakdown = glides;
    if (!glides) {
        breakDown = false;
        KiroSoundManager::Get().StopSound();
    }
    animator->SetTrigger(glides ? trigger : "WechselNormal");
    // The change of mode would otherwise leave him without his movement while he is still under
    // way.
    if (p_isRunning || autoMove.Running()) animator->SetTrigger(MoveTrigger());
}

// Water goes before the skateboard if both are on, here as in RestTrigger.
const char* KiroInputController::MoveTrigger() const {
    if (s_isUnderWater) return "Tauchen";
    if (s_isOnSkateboard) return "Skateboard";
    return p_isWalking ? "Gehen" : "Rennen";
}

const char* KiroInputController::RestTrigger() const {
    return s_isUnderWater ? "IdleUnterwasser" : s_isOnSkateboard ? "IdleSkateboard" : "Reset";
}

}  // namespace kiro::world
