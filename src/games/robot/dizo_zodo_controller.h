#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "games/robot/order.h"

namespace kiro::robot {

class CoinManager;
class DizoZodoRegisterEntry;
class DizoZodoTrigger;

inline constexpr std::string_view PLAYER_TAG = "Player";

/// The robot: it carries out a program order by order, and again and again until it reaches a checkpoint.
class DizoZodoController : public engine::Component {
public:
    using PlayCallBack = engine::Action;
    using Tiles = std::vector<engine::Ref<DizoZodoRegisterEntry>>;

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip moveCLip, rotateClip, jumpClip, turbineClip, jumpPadClip, landenClip;
    /// The figure that is shown while the level begins, and the one that plays.
    engine::Ref<engine::Object> IntroKiro, PlayKiro;
    engine::Ref<CoinManager> coinManager;
    float moveDurationPerField = 0.5f;
    float jumpPower = 100;
    float jumpPadPower = 100;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Object> collisionCheckLow, collisionCheckMiddle, collisionCheckHigh,
        collisionCheckGround;
    /// What blocks and carries the robot, and what counts as floor for a turbine's slide.
    engine::LayerMask layermask = 0, layermaskTurbine = 0;
    engine::Ref<engine::Animator> roboAnim;

    /// Set by a trigger while it holds the robot.
    bool waiting = false;
    bool checkpointReached = false;

    /// `ordersUI` are the tiles to light up: one for each order, and each F1 tile before its function's
    /// tiles. `cb` is called when a run ends at a checkpoint, `resetObjects` before a failed one is repeated.
    void StartSequence(std::vector<Order> orders, Tiles ordersUI, PlayCallBack cb, PlayCallBack resetObjects);
    /// Ends the run and puts the robot back where it began.
    void Stop();
    /// Makes `injection` the next order.
    void OrderInjection(Order injection);
    void OrderInjection(Order injection, engine::Vec3 dir);
    void AddActiveTrigger(DizoZodoTrigger& trigger);
    void RemoveActiveTrigger(DizoZodoTrigger& trigger);

    // Those that give a number give the seconds until the next step.
    float DecodeOrder(Order dir);
    float Move(bool forward);
    float Rotate(bool left);
    float UTurn();
    void Jump();
    void JumpPad();
    float Turbine();

    /// Whether the field before or behind it is free; with `jump`, one unit higher up.
    bool Check(bool front, bool jump) const;
    void PlayFinalSound(float delay);
    engine::Vec3 GetLastPos() const { return lastPosition; }

private:
    void OnStart() override;
    void OnFixedStep() override;
    void PlayIntroKiroSound();
    void FinishStart();

    engine::Routine OrderSequence();
    engine::Routine RunOrders();
    float BeginStep();
    void HighlightTiles();
    void ReturnToStart();

    float TurnBy(float degrees);
    engine::Vec3 SlideTarget() const;
    engine::Routine Glide(engine::Vec3 to, float duration, engine::Ease ease);
    engine::Routine Slide(engine::Vec3 to, float duration);
    engine::Routine Turn(engine::Quat to);

    PlayCallBack _callback, _resetObjects;
    engine::RoutineHandle myAnimation, roboSequence;
    engine::Vec3 lastPosition;
    std::vector<Order> orderSequence, orderSequenceBackup;
    Tiles orderUISequence, orderUISequenceBackup;
    int currentOrder = 0;
    int currentOrderUI = 0;
    bool isGrounded = true;
    bool looping = false;
    engine::Vec3 StartPos;
    engine::Quat StartRotation;
    /// Of the last jump pad or turbine.
    engine::Vec3 jumppadDir;
    std::vector<engine::Ref<DizoZodoTrigger>> activeTrigger;
};

}  // namespace kiro::robot
