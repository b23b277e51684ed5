#pragma once

#include <array>

#include "app/frame/basics.h"
#include "engine/core/clock.h"
#include "engine/graphics/sprite_renderer.h"

namespace kiro::episodes {

/// Puts up the Advent wreath in its season, with a candle alight for each Sunday so far.
class AktuellesSeasonController : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> _spriteWithoutSnow;
    DateTime adventStart{2022, 11, 27};
    DateTime advent2{2022, 12, 4};
    DateTime advent3{2022, 12, 11};
    DateTime advent4{2022, 12, 18};
    DateTime adventEnd{2023, 1, 6};
    std::array<Ref<Object>, 4> flames;

private:
    void OnStart() override;
};

}  // namespace kiro::episodes
