#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/lasting.h"
#include "engine/scene/object.h"

namespace kiro::world {

/// The lamp in the cave: a touch switches it off, or on with a flicker.
class LampeUnderground : public engine::Component {
public:
    /// Whether the lamp is on.
    static inline engine::Lasting<bool> isActive{false};

    engine::Ref<engine::Object> LampeAn;
    engine::Ref<engine::Object> LampeAus;
    engine::AudioClip soundAn;
    engine::AudioClip soundAus;
    engine::Ref<engine::AudioSource> audioSource;

private:
    void OnStart() override { Show(isActive); }
    void OnTouch() override;
    void Show(bool lit);
    engine::Routine Flicker();

    engine::RoutineHandle flicker;
};

}  // namespace kiro::world
