/*
 * Picks footsteps in pairs by ground, and starts and fades the rocket sound. A fade turns down the
 * shared player, so PlayRaketenSound and FadeOut both have to put its volume back.
 */
#include "world/character/kiro_sound_manager.h"

#include "app/services/tween.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float ROCKET_FADE_SECONDS = 0.5f;
}

const AudioClip& KiroSoundManager::NextFootstep() const {
    switch (currentWalkMode) {
        case WALKMODE::STRAND: return isWalkA ? StrandWalkA : StrandWalkB;
        case WALKMODE::UNTERDERERDE: return isWalkA ? UntererdeWalkA : UntererdeWalkB;
        case WALKMODE::STEG: return isWalkA ? StegWalkA : StegWalkB;
        case WALKMODE::STADT: return isWalkA ? StadtWalkA : StadtWalkB;
        // WIESE and RAKETE both land here and share the meadow pair.
        default: return isWalkA ? WalkA : WalkB;
    }
}

void KiroSoundManager::PlayWalkSound() {
    PlayOnce(NextFootstep());
    isWalkA = !isWalkA;
}

void KiroSoundManager::PlayRaketenSound() {
    // A fade that is cut short never reaches its last line, so the volume has to be set back here.
    fadeRoutine.Stop();
    player->volume = 1;
    PlayOnce(raketeSound);
}

void KiroSoundManager::StopRaketenSound() {
    if (!fadeRoutine.Running()) fadeRoutine = StartRoutine(FadeOut());
}

Routine KiroSoundManager::FadeOut() {
    const float volume = player->volume;
    auto fade = FadeVolume(player, volume, 0, ROCKET_FADE_SECONDS);
    co_await fade;
    // The sound stops before the volume returns, or its rest would be heard at full loudness
    // again.
    player->Stop();
    player->volume = volume;
}

}  // namespace kiro::world
