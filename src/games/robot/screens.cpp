#include "games/robot/screens.h"

#include "app/services/tween.h"

namespace kiro::robot {

using namespace engine;

Routine FadeBlende(Ref<CanvasGroup> Blende, bool hide) {
    Blende->SetShown(hide);
    // A closing curtain takes the touches at once, so that no second scene can be asked for.
    Blende->SetTouchable(true);
    auto fade = CanvasGroupAnimations::Fade(Blende, Blende->alpha, 1 - Blende->alpha, CURTAIN_SECONDS);
    co_await fade;
    Blende->SetShown(!hide);
}

}  // namespace kiro::robot
