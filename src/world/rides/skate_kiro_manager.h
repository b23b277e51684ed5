#pragma once

#include "app/widgets/sound_bank.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/character/kiro_input_controller.h"

namespace kiro::world {

/// The skate ramp: a stunt double with a camera of his own takes Kiro's place for the jump.
class SkateKiroManager : public engine::Component {
public:
    static constexpr float RIDE_SECONDS = 4.55f;

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Object> skateKiro;
    engine::Ref<KiroInputController> defaultKiro;
    engine::Ref<KiroPuppet> kiroSR;
    engine::Ref<engine::SpriteRenderer> shadowSR;
    engine::Ref<engine::Camera> skateKiroCam, defaultCam;

    // Neither starts while a ride or an automatic move has Kiro.
    void ActivateLeft();
    void ActivateRight();
    /// Cuts a ride from the left short.
    void FinishedLeft();
    void Reset() {}

private:
    void OnFrame() override;
    void ActivateLeftDelayed();
    void ActivateRightDelayed();
    void Begin(const std::string& side);
    /// The end of a whole ride from either side.
    void FinishedRight();
    /// Hands over to the walking Kiro, who goes on for that far.
    void End(float walkOn);
    void ShowDouble(bool shown);

    bool isActiveLeft = false;
    bool isActiveRight = false;
    engine::RoutineHandle ending;
};

/// Loops the sound of the part of the ride that is under way.
class SkateKiroAudioManager : public SoundBank<SkateKiroAudioManager> {
public:
    engine::Ref<engine::AudioSource> audioSource;
    static constexpr auto SOURCE = &SkateKiroAudioManager::audioSource;
    engine::AudioClip fahren{"world/rides/skate_roll"};
    engine::AudioClip sprung{"world/rides/skate_jump"};

    void PlayFahrenSound() { Loop(fahren); }
    void PlaySprungSound() { Loop(sprung); }

private:
    void Loop(const engine::AudioClip& clip);
};

/// Keeps the ride's camera level while the skater turns.
class SkateKiroCam : public engine::Component {
public:
    /// How far above his feet the camera looks.
    static constexpr float OffsetY = 2.26f;

private:
    void OnLateFrame() override { Owner().SetRotation({}); }
};

/// The skater's shadow: it stays under him, at its own height, and shows only while he rides.
class FollowSkakeKiro : public engine::Component {
public:
    engine::Ref<engine::Object> skateKiro;

private:
    void OnLateFrame() override {
        Owner().localPosition.x = skateKiro->localPosition.x;
        Owner().Get<engine::SpriteRenderer>().SetEnabled(skateKiro->Active());
    }
};

}  // namespace kiro::world
