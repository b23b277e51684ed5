#pragma once

#include "app/frame/basics.h"
#include "engine/audio/audio_source.h"

namespace kiro::media {

/// A library's player of effect sounds.
class MTSoundManager : public Component {
public:
    Ref<AudioSource> effectSound;
    AudioClip runterfallen;
    AudioClip wischen;
    AudioClip bing;

    /// That of the running library scene.
    static Ref<MTSoundManager> Get() { return instance; }

    void PlayRunterfallenSound() { effectSound->PlayOnce(runterfallen); }
    void PlayWischenSound() { effectSound->PlayOnce(wischen); }
    void PlayBing() { effectSound->PlayOnce(bing); }

private:
    void OnWake() override { instance = this; }

    static inline Ref<MTSoundManager> instance;
};

}  // namespace kiro::media
