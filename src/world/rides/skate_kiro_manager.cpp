/*
 * Swaps Kiro for an animated double during a ride and swaps him back where the double ends up.
 * Both sides pass through their delayed step to Begin, which shows the double, sets its triggers
 * and schedules the end. While a side's flag is set, the hidden Kiro is moved along with the
 * double. End clears the flags, undoes the swap and walks Kiro on.
 */
#include "world/rides/skate_kiro_manager.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float LEFT_START_DELAY = 0.5f;
constexpr float RIGHT_START_X = 82;
constexpr float WALK_ON = 5;
constexpr float WALK_ON_WHEN_CUT_SHORT = 4;
}  // namespace

void SkateKiroManager::ActivateLeft() {
    if (!defaultKiro->IsFree()) return;
    // Locked before the delay, so that he cannot walk off in the half second until the ride
    // begins.
    defaultKiro->SetMoveEnabled(false);
    CallLater(LEFT_START_DELAY, [this] { ActivateLeftDelayed(); });
}

void SkateKiroManager::ActivateRight() {
    if (!defaultKiro->IsFree()) return;
    const Vec3 position = defaultKiro->Owner().Position();
    defaultKiro->MoveToPosition({RIGHT_START_X, position.y, position.z},
                                Bind(*this, &SkateKiroManager::ActivateRightDelayed));
}

void SkateKiroManager::ActivateLeftDelayed() {
    isActiveLeft = true;
    Begin("Left");
}

void SkateKiroManager::ActivateRightDelayed() {
    isActiveRight = true;
    // The lock comes after the walk to the start, which MoveToPosition has finished by now.
    defaultKiro->SetMoveEnabled(false);
    Begin("Right");
}

void SkateKiroManager::Begin(const std::string& side) {
    ShowDouble(true);
    auto& animator = skateKiro->Get<Animator>();
    animator.SetTrigger(side);
    animator.SetTrigger("Animate");
    ending = CallLater(RIDE_SECONDS, [this] { FinishedRight(); });
}

void SkateKiroManager::OnFrame() {
    if (isActiveLeft || isActiveRight) defaultKiro->Owner().SetPosition(skateKiro->Position());
}

void SkateKiroManager::FinishedLeft() {
    if (!isActiveLeft) return;
    // Otherwise the scheduled end would run End a second time and, with the flags already cleared,
    // walk Kiro 5 units to the left.
    ending.Stop();
    End(WALK_ON_WHEN_CUT_SHORT);
}

void SkateKiroManager::FinishedRight() {
    // The flag is read before End clears it: a ride from the left walks on by +5, one from the
    // right by -5.
    End(isActiveLeft ? WALK_ON : -WALK_ON);
}

void SkateKiroManager::End(float walkOn) {
    const Vec3 landing{skateKiro->Position().x, KiroInputController::TOP_BASELINE, 0};
    audioSource->Stop();
    isActiveLeft = isActiveRight = false;
    ShowDouble(false);
    defaultKiro->Owner().SetPosition(landing);
    defaultKiro->MoveToPosition(landing + RIGHT * walkOn, Bind(*this, &SkateKiroManager::Reset));
}

void SkateKiroManager::ShowDouble(bool shown) {
    skateKiro->SetActive(shown);
    skateKiroCam->SetEnabled(shown);
    defaultCam->SetEnabled(!shown);
    kiroSR->visible = !shown;
    shadowSR->SetEnabled(!shown);
}

void SkateKiroAudioManager::Loop(const AudioClip& clip) {
    audioSource->Stop();
    audioSource->loop = true;
    audioSource->Play(clip);
}

}  // namespace kiro::world
