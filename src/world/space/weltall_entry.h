#pragma once

#include "engine/audio/audio_source.h"
#include "world/character/kiro_input_controller.h"

namespace kiro::world {

/// The bus stop: a tap calls the elephant, who beams Kiro up and flies off with him.
class WeltallEntry : public engine::Component {
public:
    /// How far left of Kiro the elephant's object is put.
    static constexpr float ELEPHANT_OFFSET = 0.4f;

    engine::Ref<engine::Object> elefant;
    engine::Ref<KiroInputController> kiro;
    engine::Ref<KiroPuppet> kiroSprite;
    engine::Event<> invokeMethod;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip elefantKommt, beam, elefantFliegtWeg;

    void StartTrip();

private:
    engine::Routine Sequence();

    bool blocked = false;
};

}  // namespace kiro::world
