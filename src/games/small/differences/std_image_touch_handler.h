#pragma once

#include "app/frame/basics.h"
#include "engine/audio/audio_source.h"
#include "engine/input/touch_area.h"

namespace kiro::small {

/// Judges the taps on one of the two pictures by the game's mask, and marks them.
class StDImageTouchHandler : public Component {
public:
    /// The differences found on either picture.
    static inline Lasting<std::vector<Color>> _foundErrors;

    /// Children of the picture, each with an animator.
    std::vector<Ref<Object>> _markerPool;
    Ref<AudioSource> _audioSource;
    AudioClip _hitSound;
    AudioClip _noHitSound;

    void Reset() { _foundErrors->clear(); }

private:
    static constexpr Color _NoErrorColor = WHITE;

    void OnAdded() override;
    void OnStart() override { Reset(); }

    void Tap();
    /// The first that is not in use, or null.
    Object* GetMarker() const;
    /// Whether it is a difference not found before; it then counts as found.
    static bool ValidateColor(Color color);

    /// Where the finger was lifted, from the picture's centre.
    Vec2 tapped;
};

}  // namespace kiro::small
