#pragma once

#include "engine/animation/animator.h"

namespace kiro {

/// Lets a menu's panel come and go: by sliding on the triggers "Show" and "Hide", and in its place on
/// "FadeIn" and "FadeOut". A panel that is going takes no touches.
engine::Animator& AddPanelAnimator(engine::Object& panel, bool shownAtFirst);

}  // namespace kiro
