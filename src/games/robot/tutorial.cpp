#include "games/robot/tutorial.h"

#include "app/frame/menu_sound_manager.h"
#include "app/services/tween.h"
#include "games/robot/screens.h"

namespace kiro::robot {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.25f;

}  // namespace

void DizoZodoTutorial::OnStart() {
    cg->SetShown(false);
    if (autostart) Show();
}

void DizoZodoTutorial::Show() {
    // Nothing beneath may be started meanwhile: the card would then cover the running robot, or the end card.
    cg->SetTouchable(true);
    animatedFade = StartRoutine(FadeIn());
}

void DizoZodoTutorial::Hide() {
    TRACKING.Action("Tutorial", "Weiter");
    animatedFade.Stop();
    animatedFade = StartRoutine(FadeOut());
    MenuSoundManager::PlayButtonPressed();
}

Routine DizoZodoTutorial::FadeIn() {
    co_await Seconds{delay};
    auto fade = CanvasGroupAnimations::Fade(cg, 0, 1, FADE_SECONDS);
    co_await fade;
}

Routine DizoZodoTutorial::FadeOut() {
    cg->interactable = false;
    auto fade = CanvasGroupAnimations::Fade(cg, cg->alpha, 0, FADE_SECONDS);
    co_await fade;
    if (nextTutorial) nextTutorial->Show();
    Owner().Destroy();
}

}  // namespace kiro::robot
