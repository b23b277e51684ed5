#pragma once

#include "app/widgets/sound_bank.h"

namespace kiro::world {

/// The ground under Kiro's feet.
enum class WALKMODE { WIESE, STRAND, UNTERDERERDE, STEG, STADT, RAKETE };

/// Plays Kiro's own sounds, mostly when his animations call for them.
class KiroSoundManager : public SoundBank<KiroSoundManager, engine::Kept::FOR_RUN> {
public:
    engine::Ref<engine::AudioSource> player;
    static constexpr auto SOURCE = &KiroSoundManager::player;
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

    void PlaySkateSound() { PlayOnce(skateboardSound); }
    void PlaySwimmSound() { PlayOnce(swimmingSound); }
    void PlayRingSound() { PlayOnce(ringSound); }
    void PlayAugenklappern() { PlayOnce(augenklappern); }
    void PlayFreudensprung() { PlayOnce(freudensprung); }
    void PlayDrehwirbel() { PlayOnce(drehwirbel); }
    void PlayHandstand() { PlayOnce(handstand); }
    void PlayPopo() { PlayOnce(popo); }

private:
    engine::Routine FadeOut();

    engine::RoutineHandle fadeRoutine;
    bool isWalkA = false;
};

}  // namespace kiro::world
