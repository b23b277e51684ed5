#pragma once

#include "engine/graphics/displayed.h"

namespace kiro::small {

/// Something that lights up: its renderer changes colour while a light around it swells.
struct Blinker {
    engine::Ref<engine::Graphic> m_renderer;
    /// A halo, whose opacity is the light's intensity.
    engine::Ref<engine::Graphic> m_light;
    /// Idle and lit.
    engine::Color fromColor;
    engine::Color toColor;

    /// Up to `intensity` over `duration`, and back over as long again. The blinker must outlive it.
    engine::Routine Flash(float duration, float intensity) const;
    /// From 0 for idle to 1 for lit.
    void ShowLit(float lit, float intensity) const;
};

}  // namespace kiro::small
