/*
 * Looks up the loop for a place and runs one routine that fades the player out, changes the clip
 * and fades back to the volume noted on waking.
 */
#include "app/widgets/ambient_sound_manager.h"

#include "app/services/tween.h"
#include "engine/scene/object.h"

namespace kiro {

using namespace engine;

namespace {
constexpr float FADE_SECONDS = 1;
}

void AmbientSoundManager::OnWake() {
    player = Owner().Get<AudioSource>();
    sceneVolume = player->volume;
}

AudioClip AmbientSoundManager::ClipOf(AMBIENT ambient) const {
    const auto found = std::ranges::find(ambientSounds, ambient, &AmbientSound::ambient);
    return found == ambientSounds.end() ? AudioClip{} : found->clip;
}

void AmbientSoundManager::PlayAmbientSound(AMBIENT ambient) {
    const AudioClip clip = ClipOf(ambient);
    if (!clip) return;
    // Two fades at once would both write the volume.
    crossFade.Stop();
    crossFade = StartRoutine(CrossFade(clip));
}

Routine AmbientSoundManager::CrossFade(AudioClip clip) {
    auto fadeOut = FadeTo(0);
    co_await fadeOut;
    player->loop = true;
    // A loop that is already playing is not restarted, only faded back in.
    if (clip != player->clip || !player->IsPlaying()) player->Play(clip);
    auto fadeIn = FadeTo(sceneVolume);
    co_await fadeIn;
}

Routine AmbientSoundManager::FadeTo(float volume) {
    // Starts from the present volume, so an interrupted fade goes on without a jump.
    auto fade = FadeVolume(player, player->volume, volume, FADE_SECONDS);
    co_await fade;
}

}  // namespace kiro
