#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/static.h"

namespace kiro::world {

/// The ground under Kiro's feet.
enum class WALKMODE { WIESE, STRAND, UNTERDERERDE, STEG, STADT, RAKETE };

/// Plays Kiro's own sounds, mostly when his animations call for them.
class KiroSoundManager : public engine::Component {
public:
    static inline engine::Static<engine::Ref<KiroSoundManager>> instance;
    static KiroSoundManager& Get() { return **instance; }

    engine::Ref<engine::AudioSource> player;
    engine::AudioClip WalkA, WalkB;
    engine::AudioClip StrandWalkA, StrandWalkB;
    engine::AudioClip UntererdeWalkA, UntererdeWalkB;
    engine::AudioClip StegWalkA, StegWalkB;
    engine::AudioClip StadtWalkA, StadtWalkB;
    engine::AudioClip swimmingSound, raketeSound, skateboardSound, ringSound;
    engine::AudioClip augenklappern, freudensprung, drehwirbel, handstand, popo;
    WALKMODE currentWalkMode = WALKMODE::WIESE;

    /// One footstep; the two of each ground take turns.
    void PlayWalkSound();
    void ResetWalkSound() { isWalkA = true; }
    void SetWalkMode(WALKMODE mode) { currentWalkMode = mode; }
    const engine::AudioClip& NextFootstep() const;

    void PlayRaketenSound();
    /// Fades out whatever plays.
    void StopRaketenSound();
    void StopSound() { player->Stop(); }

    void PlaySkateSound() { player->PlayOnce(skateboardSound); }
    void PlaySwimmSound() { player->PlayOnce(swimmingSound); }
    void PlayRingSound() { player->PlayOnce(ringSound); }
    void PlayAugenklappern() { player->PlayOnce(augenklappern); }
    void PlayFreudensprung() { player->PlayOnce(freudensprung); }
    void PlayDrehwirbel() { player->PlayOnce(drehwirbel); }
    void PlayHandstand() { player->PlayOnce(handstand); }
    void PlayPopo() { player->PlayOnce(popo); }

private:
    void OnWake() override { instance = this; }
    engine::Routine FadeOut();

    engine::RoutineHandle fadeRoutine;
    bool isWalkA = false;
};

}  // namespace kiro::world
