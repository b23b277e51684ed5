/*
 * Opens the pipe game, with a two-second prelude if the water is not running yet. The lasting
 * isActive lets a newly started scene show the water as it was left.
 */
#include "world/entries/pipe_game_entry.h"

namespace kiro::world {

using namespace engine;

void PipeGameEntry::OnStart() {
    anim->SetEnabled(isActive);
    emitter->SetActive(isActive);
}

void PipeGameEntry::Activate() {
    // Sequence sets isActive early, so without this guard a second tap would open the game in the
    // middle of the prelude.
    if (std::exchange(blocked, true)) return;
    if (isActive) return invokeMethod();
    StartRoutine(Sequence());
    audioSource->PlayOnce(openSound);
}

Routine PipeGameEntry::Sequence() {
    isActive = true;
    anim->SetEnabled(true);
    co_await Seconds{1};
    emitter->SetActive(true);
    co_await Seconds{1};
    invokeMethod();
}

}  // namespace kiro::world
