/*
 * Runs the shell's ride as one routine: Kiro slides to the middle, hangs on the bubble for four
 * seconds, is set down on the top baseline and walks on, and the end of that walk calls the boat.
 */
#include "world/rides/muschel_fahrstuhl.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float BUBBLE_GROWS_SECONDS = 1;
constexpr float BUBBLE_RISES_SECONDS = 4;
constexpr float RISING_PITCH = 1.2f;
constexpr float LANDING_X = 123.5f;
}  // namespace

void MuschelFahrstuhl::OnKiroEnter() {
    if (std::exchange(KiroIsInBooble, true)) return;
    MuschelAnim->SetTrigger("Activate");
    kiro->SetMoveEnabled(false);
    StartRoutine(Ride());
}

Routine MuschelFahrstuhl::Ride() {
    audioSource->pitch = 1;
    audioSource->PlayOnce(blaseSound);
    auto boarding = StepToMiddle(BUBBLE_GROWS_SECONDS);
    co_await boarding;

    audioSource->pitch = RISING_PITCH;
    TakeAboard(*BigBooble);
    co_await Seconds{BUBBLE_RISES_SECONDS};

    SetDownOn(KiroInputController::TOP_BASELINE);
    kiro->MoveToPosition({LANDING_X, KiroInputController::TOP_BASELINE, 0},
                         Bind(*this, &MuschelFahrstuhl::MoveInBoat));
    MuschelAnim->SetTrigger("Deactivate");
    // The flag is held until here, so that entering again during the ride starts no second
    // routine.
    KiroIsInBooble = false;
}

}  // namespace kiro::world
