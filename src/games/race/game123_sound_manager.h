#pragma once

#include "app/frame/basics.h"
#include "engine/audio/audio_source.h"

namespace kiro::race {

/// A scene's player of the picture race's sounds. It brings its own audio source.
class Game123SoundManager : public Component {
public:
    static inline Ref<Game123SoundManager> instance;
    static Game123SoundManager& Get() { return *instance; }

    void PlayBing() { audioSource->PlayOnce(Bing); }
    void PlayBing2() { audioSource->PlayOnce(Bing2); }
    void PlayDreher() { audioSource->PlayOnce(Dreher); }
    void PlayGewinner() { audioSource->PlayOnce(Gewinner); }
    void PlayLeinwandHoch() { audioSource->PlayOnce(LeinwandHoch); }
    void PlayKiro() { audioSource->PlayOnce(kiro); }
    void PlayElefant() { audioSource->PlayOnce(elefant); }
    void PlayEnte() { audioSource->PlayOnce(ente); }
    void PlayKiroSpringt() { audioSource->PlayOnce(kiroSpringt); }
    void PlayFanfare() { audioSource->PlayOnce(fanfare); }

private:
    void OnAdded() override { audioSource = Owner().GetOrAdd<AudioSource>(); }
    void OnWake() override { instance = this; }

    Ref<AudioSource> audioSource;
    AudioClip LeinwandHoch{"race/game/blind"};
    AudioClip Bing{"race/game/count"};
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
