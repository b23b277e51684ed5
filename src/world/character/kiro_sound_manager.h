/*
 * Holds the clips for Kiro's steps, rides and stunts and starts them through PlayOnce. A footstep
 * depends on two pieces of state, the current ground and whose turn it is within the pair. The
 * rocket sound has a fade of its own, run by a routine that is kept so that it can be stopped.
 */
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
    engine::AudioClip WalkA{"world/kiro/wiese_a"}, WalkB{"world/kiro/wiese_b"};
    engine::AudioClip StrandWalkA{"world/kiro/strand_a"}, StrandWalkB{"world/kiro/strand_b"};
    engine::AudioClip UntererdeWalkA{"world/kiro/untererde_a"}, UntererdeWalkB{"world/kiro/untererde_b"};
    engine::AudioClip StegWalkA{"world/kiro/steg_a"}, StegWalkB{"world/kiro/steg_b"};
    engine::AudioClip StadtWalkA{"world/kiro/stadt_a"}, StadtWalkB{"world/kiro/stadt_b"};
    engine::AudioClip swimmingSound{"world/kiro/swimming"};
    engine::AudioClip raketeSound{"world/kiro/rakete"};
    engine::AudioClip skateboardSound{"world/kiro/skateboard"};
    engine::AudioClip ringSound{"world/kiro/ring"};
    engine::AudioClip augenklappern{"world/kiro/augenklappern"};
    engine::AudioClip freudensprung{"world/kiro/freudensprung"};
    engine::AudioClip drehwirbel{"world/kiro/drehwirbel"};
    engine::AudioClip handstand{"world/kiro/handstand"};
    engine::AudioClip popo{"world/kiro/popo"};
    WALKMODE currentWalkMode = WALKMODE::WIESE;

    /// One footstep; the two of each ground take turns.
    void PlayWalkSound();
    // The next step is then the A clip of whatever ground is set.
    void ResetWalkSound() { isWalkA = true; }
    // Counts from the next step and leaves the turn alone: after WalkA on the meadow, a change to
    // STRAND gives StrandWalkB.
    void SetWalkMode(WALKMODE mode) { currentWalkMode = mode; }
    // Leaves the turn as it is; PlayWalkSound passes it on after playing.
    const engine::AudioClip& NextFootstep() const;

    void PlayRaketenSound();
    /// Fades out whatever plays.
    void StopRaketenSound();
    // Silences the player at once, without the fade.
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

    // Lets a new rocket start end a running fade, and keeps a second stop from starting another.
    engine::RoutineHandle fadeRoutine;
    // Starts as false, so without a ResetWalkSound the first step is a B clip.
    bool isWalkA = false;
};

}  // namespace kiro::world
