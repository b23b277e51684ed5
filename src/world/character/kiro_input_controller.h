#pragma once

#include "app/navigation/hand_offs.h"
#include "app/widgets/kiro_puppet.h"

namespace kiro::world {

/// Turns drags into walking, running, swimming, skating or flying along a line, and swipes that begin on Kiro
/// into tricks. Rides take the input away and move him themselves.
class KiroInputController : public engine::Component, public ReturnPosition {
public:
    using OnAutoMoveDoneDelegate = engine::Action;

    engine::Ref<engine::Animator> animator;
    engine::Ref<KiroPuppet> kiroRenderer;
    /// World units a second.
    float speed = 4;
    bool isInSpace = false;
    bool useInitPos = true;

    static void SetInitPos(engine::Vec3 position) { InitPos = position; }
    static void SetIsUnderWater(bool on) { s_isUnderWaterStatic = on; }
    static void SetIsOnSkateboard(bool on) { s_isOnSkateboardStatic = on; }

    /// Walks him there without the child, gives the input back and then calls `done`. It replaces a walk that
    /// is under way.
    void MoveToPosition(engine::Vec3 target, OnAutoMoveDoneDelegate done = {});
    void SetMoveEnabled(bool enable);
    /// Gives the input back if a trick or an idle moment still holds it.
    void EndPerformance();
    void SetUpdateInitPos(bool update) { updateInitPos = update; }

    void SetUnderwater(bool on);
    void SetIsUnderwater() { SetUnderwater(true); }
    void SetIsNotUnderwater() { SetUnderwater(false); }
    void SetOnSkateboard(bool on);

    bool IsRunning() const { return p_isRunning; }
    bool IsUnderwater() const { return s_isUnderWater; }
    bool IsOnSkateboard() const { return s_isOnSkateboard; }
    /// Whether no ride and no automatic move has him.
    bool IsFree() const { return moveEnabled || performing; }

private:
    void OnStart() override;
    void OnTouch() override;
    void OnFrame() override;

    void WatchForIdleness();
    void BeginDrag();
    void FollowDrag();
    void EndDrag();
    void KiroIdleAnimations();
    void Perform(const std::string& trick);

    void Move(int direction);
    void Brake();
    void Advance(float factor);
    void StopRun();
    engine::Routine AnimateMove(engine::Vec3 target);
    void ChangeMode(bool glides, const std::string& trigger);

    bool Performs() const { return !s_isUnderWater && !isInSpace; }
    const char* MoveTrigger() const;
    const char* RestTrigger() const;

    OnAutoMoveDoneDelegate OnAutoMoveDone;
    engine::RoutineHandle autoMove;
    bool s_isUnderWater = false;
    bool s_isOnSkateboard = false;
    bool updateInitPos = true;
    bool moveEnabled = true;
    /// It is a trick or an idle moment that keeps the input off.
    bool performing = false;

    /// A drag moves him, at a walk or at a run.
    bool p_isRunning = false;
    bool p_isWalking = false;
    /// Grows from 1 to 2 during a run, and sinks back during a glide.
    float speedModifier = 1;
    int MovingDirection = 0;
    bool useBreakdown = false;
    bool breakDown = false;

    engine::Vec2 dragStart;
    float dragDistance = 0;
    /// The touch began on Kiro himself.
    bool kiroAnimationTriggered = false;
    /// Seconds since the last touch.
    float lastInput = 0;
};

/// Lets Kiro's animations give the input back when they end.
class KiroAnimationControler : public engine::Component {
public:
    engine::Ref<KiroInputController> kiro;

    void enableInputs() { kiro->EndPerformance(); }
};

}  // namespace kiro::world
