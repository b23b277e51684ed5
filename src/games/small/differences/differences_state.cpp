/*
 * Waits out a delay, then switches touch before the fade, so a group fading out takes no more
 * taps.
 */
#include "games/small/differences/differences_state.h"

namespace kiro::small {

Routine FadeCG(Ref<CanvasGroup> group, float toAlpha, float duration, float delay) {
    co_await Seconds{delay};
    group->SetTouchable(toAlpha > 0);
    auto fade = CanvasGroupAnimations::Fade(group, group->alpha, toAlpha, duration);
    co_await fade;
}

}  // namespace kiro::small
