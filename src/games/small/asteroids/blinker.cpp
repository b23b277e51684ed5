/*
 * Blends a renderer's colour and a halo's opacity by one value, which `Flash` runs up and down.
 */
#include "games/small/asteroids/blinker.h"

#include "engine/core/easing.h"

namespace kiro::small {

using namespace engine;

Routine Blinker::Flash(float duration, float intensity) const {
    static constexpr std::array RISING{true, false};
    for (bool rising : RISING) {
        for (float t : Progress{duration}) {
            ShowLit(rising ? t : 1 - t, intensity);
            co_await NextFrame{};
        }
    }
    // Ends exactly at idle, wherever the last step of the fall stood.
    ShowLit(0, intensity);
}

void Blinker::ShowLit(float lit, float intensity) const {
    m_renderer->color = Lerp(fromColor, toColor, lit);
    m_light->color.a = intensity * lit;
}

}  // namespace kiro::small
