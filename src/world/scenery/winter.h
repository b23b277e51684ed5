#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/graphics/sprite_renderer.h"

namespace kiro::world {

/// The fir tree: decorated from the fourth of Advent on, and gone after the holidays.
class Tannenbaum : public engine::Component {
public:
    engine::Sprite adventSprite;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::DateTime advent4{2021, 12, 19};
    engine::DateTime adventEnd{2022, 1, 6};

private:
    void OnStart() override;
};

/// The snowman: a tap gives him his next look.
class Schneemann : public engine::Component {
public:
    /// At least three.
    std::vector<engine::Sprite> sprites;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip clip;

    void SwitchSnowmann();

private:
    void OnStart() override;
    void Show(std::size_t look);

    std::size_t m_snowmanIndex = 0;
};

}  // namespace kiro::world
