#pragma once

#include <array>

#include "app/frame/basics.h"
#include "engine/graphics/sprite_renderer.h"

namespace kiro::episodes {

/// Puts up the Advent wreath in its season, with a candle alight for each Sunday so far.
class AktuellesSeasonController : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> _spriteWithoutSnow;
    std::array<Ref<Object>, 4> flames;

private:
    void OnStart() override;
};

}  // namespace kiro::episodes
