/*
 * Runs a film as a modal screen and steers its stream. `Play` builds the screen and waits until
 * its object is destroyed, while `OnFrame` shows the newest picture, fades the controls and closes
 * the screen at the end, on failure or on the back button. An error travels through a shared
 * string, because the component is gone by the time `Play` reads it.
 */
#include "engine/video/full_screen_player.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float CONTROLS_STAY_SECONDS = 3;
constexpr float CONTROLS_FADE_SECONDS = 0.25f;

}  // namespace

Routine FullScreenPlayer::Play(StreamSource source, Template look, StreamOptions options, Failed failed) {
    std::shared_ptr<const std::string> failure;
    const Ref<Object> screen = Stage::Get().Instantiate([&](Object& object) {
        object.name = "FullScreenPlayer";
        object.Add<Canvas>();
        failure = object.Add<FullScreenPlayer>(source, options).failure;
        // `OnFrame` uses `picture` and `controls` unchecked, so the look has to set both.
        look(object);
    });
    Stage::Get().ShowModal(*screen);
    while (screen) co_await NextFrame{};
    if (!failure->empty() && failed) failed(*failure);
}

void FullScreenPlayer::TogglePause() {
    if (stream.Paused()) return stream.Play();
    stream.Pause();
}

void FullScreenPlayer::Seek(float share) {
    if (stream.Ready()) stream.Seek(Clamp01(share) * stream.Length());
}

void FullScreenPlayer::OnFrame() {
    // A finger that drags to the very end may still come back.
    const bool over = stream.Ended() && !Input::Get().PointerHeld();
    // Has to come before `Close`, since `Play` reads the reason once the screen is gone.
    if (stream.Failed()) *failure = stream.Error();
    if (over || stream.Failed() || Input::Get().BackPressed()) return Close();
    if (stream.VideoTexture()) picture->sprite = stream.VideoTexture();
    FadeControls();
}

void FullScreenPlayer::FadeControls() {
    const float passed = Clock::Get().RealDelta();
    const bool watching = stream.Playing() && stream.VideoTexture() && !Input::Get().PointerHeld();
    // A pause, a missing picture or a held pointer starts the count again, which brings the
    // controls back.
    untouchedSeconds = watching ? untouchedSeconds + passed : 0;
    const float goal = untouchedSeconds < CONTROLS_STAY_SECONDS ? 1 : 0;
    controls->alpha = MoveTowards(controls->alpha, goal, passed / CONTROLS_FADE_SECONDS);
    // They take touches until they have faded out completely.
    controls->SetTouchable(controls->alpha > 0);
}

}  // namespace engine
