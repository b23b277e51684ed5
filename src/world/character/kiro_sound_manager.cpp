#include "world/character/kiro_sound_manager.h"

#include "engine/core/easing.h"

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
        default: return isWalkA ? WalkA : WalkB;
    }
}

void KiroSoundManager::PlayWalkSound() {
    player->PlayOnce(NextFootstep());
    isWalkA = !isWalkA;
}

void KiroSoundManager::PlayRaketenSound() {
    fadeRoutine.Stop();
    player->volume = 1;
    player->PlayOnce(raketeSound);
}

void KiroSoundManager::StopRaketenSound() {
    if (!fadeRoutine.Running()) fadeRoutine = StartRoutine(FadeOut());
}

Routine KiroSoundManager::FadeOut() {
    const float volume = player->volume;
    for (float t : Progress{ROCKET_FADE_SECONDS}) {
        player->volume = Lerp(volume, 0.f, t);
        co_await NextFrame{};
    }
    player->Stop();
    player->volume = volume;
}

}  // namespace kiro::world
