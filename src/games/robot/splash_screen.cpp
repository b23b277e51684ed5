/*
 * Opens the curtain on the title, waits, and closes it again before the next scene loads. Both
 * ways out, the end of the wait and the back button, go through `Leave`.
 */
#include "games/robot/splash_screen.h"

#include "app/navigation/scene_names.h"
#include "app/services/tween.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "games/robot/level_select.h"

namespace kiro::robot {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float TITLE_SECONDS = 3;
constexpr float CLOSED_SECONDS = 0.4f;

}  // namespace

void DizoZodoSplashScreen::OnStart() {
    if (isSplashScreenScene) StartRoutine(Splash());
}

void DizoZodoSplashScreen::Show() {
    cg->blocksTouches = true;
    StartRoutine(CanvasGroupAnimations::Fade(cg, 0, 1, FADE_SECONDS));
}

Routine DizoZodoSplashScreen::Splash() {
    cg->alpha = 1;
    cg->blocksTouches = false;
    StartRoutine(CanvasGroupAnimations::Fade(cg, 1, 0, FADE_SECONDS));
    // Runs alongside the fade, not after it, so the title is fully clear for 2.8 seconds.
    co_await Seconds{TITLE_SECONDS};
    Leave(scene_name::ROBOT);
}

void DizoZodoSplashScreen::OnFrame() {
    if (isSplashScreenScene && Input::Get().BackPressed()) Back();
}

void DizoZodoSplashScreen::Back() {
    Leave(scene_name::GAMES_HUB);
}

void DizoZodoSplashScreen::Leave(std::string scene) {
    // The first departure wins: after a press of back, the end of `Splash` changes nothing.
    if (std::exchange(leaving, true)) return;
    Show();
    StartRoutine(SceneAnimations::LoadSceneDelayed(std::move(scene), CLOSED_SECONDS));
}

}  // namespace kiro::robot
