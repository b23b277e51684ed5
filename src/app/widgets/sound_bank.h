#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_singleton.h"

namespace kiro {

/// Base of a scene's sound player, the one of its kind in the scene: it names its clips as fields, each with
/// its path, and plays them on its one audio source, `Player::SOURCE`, each once over whatever already sounds
/// there. It adds that source to its object when it is added itself.
///
///     class MTSoundManager : public SoundBank<MTSoundManager> {
///     public:
///         Ref<AudioSource> effectSound;
///         static constexpr auto SOURCE = &MTSoundManager::effectSound;
///         AudioClip bing{"media/library/bing"};
///         void PlayBing() { PlayOnce(bing); }
///     };
template <class Player, engine::Kept kept = engine::Kept::WITH_SCENE>
class SoundBank : public engine::SceneSingleton<Player, engine::Component, kept> {
    using Singleton = engine::SceneSingleton<Player, engine::Component, kept>;

protected:
    void OnAdded() override {
        Singleton::OnAdded();
        static_cast<Player&>(*this).*Player::SOURCE = this->Owner().template Add<engine::AudioSource>();
    }

    void PlayOnce(const engine::AudioClip& clip) const { Source()->PlayOnce(clip); }

    /// On the running scene's player. In a scene without one nothing sounds, and the caller carries on.
    static void PlayOnceOnCurrent(engine::AudioClip Player::*clip) {
        if (const engine::Ref<Player> player = Singleton::Current()) player->PlayOnce((*player).*clip);
    }

private:
    const engine::Ref<engine::AudioSource>& Source() const {
        return static_cast<const Player&>(*this).*Player::SOURCE;
    }
};

}  // namespace kiro
