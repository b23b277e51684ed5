/*
 * Makes the two looping sources and switches clips on the rider's one.
 */
#include "games/small/wakeboard/wakeboard_game_sound_manager.h"

#include "engine/scene/object.h"

namespace kiro::small {

using namespace engine;

void WakeboardGameSoundManager::OnStart() {
    eleSound = Owner().Add<AudioSource>(eleLoop);
    kiroSound = Owner().Add<AudioSource>();
    eleSound->loop = kiroSound->loop = true;
}

void WakeboardGameSoundManager::LoopForKiro(const AudioClip& clip) {
    // Asking again for the clip that is already playing must not start it over.
    if (!kiroSound->IsPlaying() || kiroSound->clip != clip) kiroSound->Play(clip);
}

}  // namespace kiro::small
