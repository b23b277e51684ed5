/*
 * Runs the robot's program. StartSequence keeps a backup of the orders and tiles, and
 * OrderSequence repeats RunOrders on fresh copies until a checkpoint is reached, resetting robot,
 * objects and crystals after each failed try. RunOrders takes one order at a time: BeginStep
 * starts the move and lights its tile, and the loop waits for the move to finish. Triggers can
 * steer the run from outside by injecting orders, holding the robot or setting checkpointReached.
 */
#include "games/robot/dizo_zodo_controller.h"

#include "engine/core/log.h"
#include "games/robot/coin_manager.h"
#include "games/robot/register_entry.h"
#include "games/robot/trigger.h"

namespace kiro::robot {

using namespace engine;

namespace {

constexpr float INTRO_SOUND_DELAY = 1;
constexpr float INTRO_SECONDS = 3.3f;
// Injected orders lengthen the sequence, so without this limit a run that keeps feeding itself
// would not end.
constexpr int STEP_LIMIT = 100;
constexpr float AIRBORNE_POLL = 0.2f;
constexpr float LANDING_GRACE = 0.1f;
constexpr float PAUSE_AFTER_RUN = 0.5f;
constexpr float PAUSE_AROUND_RESET = 1;

}  // namespace

void DizoZodoController::OnStart() {
    PlayKiro->SetActive(false);
    IntroKiro->SetActive(true);
    CallLater(INTRO_SOUND_DELAY, [this] { PlayIntroKiroSound(); });
    CallLater(INTRO_SECONDS, [this] { FinishStart(); });
}

void DizoZodoController::PlayIntroKiroSound() {
    IntroKiro->Get<AudioSource>().Play();
}

void DizoZodoController::FinishStart() {
    IntroKiro->SetActive(false);
    PlayKiro->SetActive(true);
}

void DizoZodoController::StartSequence(std::vector<Order> orders, Tiles ordersUI, PlayCallBack cb,
                                       PlayCallBack resetObjects) {
    _callback = std::move(cb);
    _resetObjects = std::move(resetObjects);
    // Failed runs and Stop return here, so the pose is taken before the first order moves the
    // robot.
    StartPos = Owner().Position();
    StartRotation = Owner().Rotation();
    looping = true;
    orderSequenceBackup = std::move(orders);
    // The closing END has an empty tile as its partner, so it lights nothing.
    orderSequenceBackup.push_back(Order::END);
    orderUISequenceBackup = std::move(ordersUI);
    orderUISequenceBackup.emplace_back();
    roboSequence = StartRoutine(OrderSequence());
}

void DizoZodoController::Stop() {
    // Both routines must end before the pose is restored, or a running glide would carry the robot
    // off again.
    roboSequence.Stop();
    myAnimation.Stop();
    looping = false;
    rb->velocity = {};
    ReturnToStart();
}

void DizoZodoController::ReturnToStart() {
    Owner().SetPosition(StartPos);
    Owner().SetRotation(StartRotation);
}

void DizoZodoController::OrderInjection(Order injection) {
    // BeginStep has already moved currentOrder on, so this is the next order: during FORWARD in
    // FORWARD, JUMP, END, an injected TURBINE lands before JUMP. The backup stays as it was, so a
    // repeat starts without it.
    orderSequence.insert(orderSequence.begin() + currentOrder, injection);
    // An empty tile keeps the tiles in step with the orders. The index is capped because
    // HighlightTiles can count past the end.
    orderUISequence.emplace(orderUISequence.begin() + std::min<int>(currentOrderUI, orderUISequence.size()));
}

void DizoZodoController::OrderInjection(Order injection, Vec3 dir) {
    if (injection == Order::JUMP_PAD || injection == Order::TURBINE) jumppadDir = dir;
    OrderInjection(injection);
}

void DizoZodoController::AddActiveTrigger(DizoZodoTrigger& trigger) {
    activeTrigger.emplace_back(trigger);
}

void DizoZodoController::RemoveActiveTrigger(DizoZodoTrigger& trigger) {
    std::erase(activeTrigger, Ref{trigger});
}

void DizoZodoController::PlayFinalSound(float delay) {
    CallLater(delay, [this] { audioSource->PlayOnce(jumpClip); });
}

Routine DizoZodoController::OrderSequence() {
    while (looping) {
        auto run = RunOrders();
        co_await run;
        if (!isGrounded) co_await Seconds{LANDING_GRACE};
        co_await Seconds{PAUSE_AFTER_RUN};
        if (checkpointReached) {
            looping = false;
            // With looping now false, this leaves the loop and skips the reset.
            continue;
        }
        co_await Seconds{PAUSE_AROUND_RESET};
        ReturnToStart();
        _resetObjects();
        coinManager->ResetCollectedCoins();
        co_await Seconds{PAUSE_AROUND_RESET};
    }
    coinManager->SaveCoins();
    checkpointReached = false;
    _callback();
    Clock::Get().speed = 1;
}

Routine DizoZodoController::RunOrders() {
    orderSequence = orderSequenceBackup;
    orderUISequence = orderUISequenceBackup;
    currentOrder = currentOrderUI = 0;
    waiting = false;

    // Only orders that are carried out count as steps; waiting and being in the air do not. As a
    // checkpoint is tested after both, a jump lands before the run ends.
    for (int steps = 0; currentOrder < std::ssize(orderSequence) && steps < STEP_LIMIT;) {
        if (waiting) {
            Log("Waiting");
            while (waiting) co_await NextFrame{};
        } else if (!isGrounded) {
            co_await Seconds{AIRBORNE_POLL};
        } else if (checkpointReached) {
            break;
        } else {
            const Order order = orderSequence[currentOrder];
            const float wait = BeginStep();
            ++steps;
            co_await Seconds{wait};
            // A move that ends in this very frame would swallow the next order.
            co_await myAnimation;
            if (order == Order::U_TURN || order == Order::TURBINE || order == Order::END) continue;
            // Goes through a copy, so a trigger may be added or removed meanwhile without
            // upsetting the loop.
            for (const auto& trigger : std::vector(activeTrigger)) trigger->TriggerAgain();
        }
    }
}

float DizoZodoController::BeginStep() {
    const Vec3 position = Owner().Position();
    // Puts the robot back on the middle of its field, so small drifts do not add up: x 2.97
    // becomes 3. The height is left to physics.
    Owner().SetPosition({std::round(position.x), position.y, std::round(position.z)});
    const float wait = DecodeOrder(orderSequence[currentOrder++]);
    HighlightTiles();
    return wait;
}

void DizoZodoController::HighlightTiles() {
    const auto nextTile = [this] {
        const int index = currentOrderUI++;
        return index < std::ssize(orderUISequence) ? orderUISequence[index].Get() : nullptr;
    };
    DizoZodoRegisterEntry* tile = nextTile();
    // A function's tile has no order of its own, so it is lit on the way to the tile of the
    // current order.
    for (; tile && tile->GetRegisterType() == Order::FUNCTION; tile = nextTile()) tile->HighlightFunction();
    if (tile) tile->Highlight();
}

}  // namespace kiro::robot
