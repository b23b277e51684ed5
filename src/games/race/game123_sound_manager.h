/*
 * Holds the sound clips of the picture race and plays each through a method of its own, so callers
 * need to know neither the clip nor the audio source.
 */
#pragma once

#include "app/frame/basics.h"
#include "app/widgets/sound_bank.h"

namespace kiro::race {

/// A scene's player of the picture race's sounds. It brings its own audio source.
class Game123SoundManager : public SoundBank<Game123SoundManager> {
public:
    void PlayBing() { PlayOnce(Bing); }
    void PlayBing2() { PlayOnce(Bing2); }
    void PlayDreher() { PlayOnce(Dreher); }
    void PlayGewinner() { PlayOnce(Gewinner); }
    void PlayLeinwandHoch() { PlayOnce(LeinwandHoch); }
    void PlayKiro() { PlayOnce(kiro); }
    void PlayElefant() { PlayOnce(elefant); }
    void PlayEnte() { PlayOnce(ente); }
    void PlayKiroSpringt() { PlayOnce(kiroSpringt); }
    void PlayFanfare() { PlayOnce(fanfare); }

private:
    // The base needs access to the private audio source and to SOURCE below.
    friend SoundBank;

    Ref<AudioSource> audioSource;
    // A pointer to the member, not to an object: it tells the base which field holds the source.
    static constexpr auto SOURCE = &Game123SoundManager::audioSource;
    AudioClip LeinwandHoch{"race/game/blind"};
    AudioClip Bing{"race/game/count"};
    // For the countdown's 1, while 3 and 2 sound with Bing.
    AudioClip Bing2{"race/game/last_count"};
    AudioClip Dreher{"race/game/whirl"};
    AudioClip Gewinner{"race/game/verdict"};
    AudioClip kiro{"race/game/kiro"};
    AudioClip elefant{"race/game/elephant"};
    AudioClip ente{"race/game/duck"};
    AudioClip kiroSpringt{"race/game/kiro_jumps"};
    AudioClip fanfare{"race/game/fanfare"};
};

}  // namespace kiro::race
