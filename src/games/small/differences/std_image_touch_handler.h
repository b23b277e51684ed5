#pragma once

#include "app/frame/basics.h"
#include "engine/audio/audio_source.h"
#include "engine/input/touch_area.h"

namespace kiro::small {

/// Judges the taps on one of the two pictures by the game's mask, and marks them.
class StDImageTouchHandler : public Component {
public:
    /// The differences found on either picture.
    static inline Static<std::vector<Color>> _foundErrors;

    /// Children of the picture, each with an animator.
    std::vector<Ref<Object>> _markerPool;
    Ref<AudioSource> _audioSource;
    AudioClip _hitSound;
    AudioClip _noHitSound;

    void Reset() {
        _foundErrors->clear();
        finds.clear();
    }

private:
    static constexpr Color _NoErrorColor = WHITE;

    void OnAdded() override;
    void OnStart() override { Reset(); }

    void Tap();
    /// Shows a marker there: a ring that stays for a find, or a cross that goes.
    void Mark(Vec2 place, std::optional<Color> find);
    /// A find tapped again: its rings nod.
    void Nod(Color find);
    /// The first that is not in use, or null.
    Object* GetMarker() const;
    static bool IsFound(Color color);
    /// Whether it is a difference not found before; it then counts as found.
    static bool ValidateColor(Color color);

    /// Where the finger was lifted, from the picture's centre.
    Vec2 tapped;
    /// The rings on this picture, by their difference.
    std::vector<std::pair<Color, Ref<Object>>> finds;
};

}  // namespace kiro::small
