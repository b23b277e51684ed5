/*
 * Moves a progress bar and its knob, seeks while the knob is dragged, and fades a layer of
 * controls. Playback drives the knob through `MovePlayhead`; a finger suspends that with
 * `Hold(true)` and sends its own fraction to the player until it lets go.
 */
#include "media/library/player_controls.h"

#include "engine/core/easing.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace kiro::media {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.5f;

}  // namespace

void PlayerControls::MovePlayhead(double playedFraction) {
    Progress->localScale = Lerp(ProgressStartScale, ProgressEndScale, static_cast<float>(playedFraction));
    ProgressMarker->MovePlayhead(playedFraction);
}

// The time is refilled while a finger is down and runs only after it lifts. With 3 seconds the
// answer turns true about 3 seconds after the release. The timer starts at 0, so it is also true
// before the first touch.
bool PlayerControls::HasBeenLeftAlone(float seconds) {
    const Input& input = Input::Get();
    if (input.PointerHeld() || input.PointerUp()) fadeOutTimer = seconds;
    if (!input.PointerHeld()) fadeOutTimer = std::max(fadeOutTimer - FrameTime(), 0.f);
    return fadeOutTimer <= 0;
}

void PlayerControls::StartDelayedFade(CanvasGroup& layer, float toAlpha) {
    fade.Stop();
    fade = StartRoutine(DelayedFade(layer, toAlpha));
}

Routine PlayerControls::DelayedFade(Ref<CanvasGroup> layer, float toAlpha) {
    const float fromAlpha = layer->alpha;
    // Qualified, because the member `Progress` hides the engine's type here.
    for (float t : engine::Progress{FADE_SECONDS}) {
        layer->alpha = Lerp(fromAlpha, toAlpha, t);
        co_await NextFrame{};
    }
    layer->alpha = toAlpha;
    // Touches change only when the fade has run out; one that is stopped early leaves them as they
    // were.
    layer->SetTouchable(toAlpha >= 1);
}

void Playhead::OnAdded() {
    auto& area = Owner().Add<TouchArea>();
    area.pressed += Bind(*this, &Playhead::OnPress);
    area.dragged += Bind(*this, &Playhead::OnDrag);
    area.released += Bind(*this, &Playhead::OnRelease);
    area.dragEnded += Bind(*this, &Playhead::OnRelease);
}

void Playhead::MovePlayhead(double playedFraction) {
    if (!autoUpdate) return;
    Owner().localPosition =
        Lerp(ProgressMarkerStartPos, ProgressMarkerEndPos, static_cast<float>(playedFraction));
}

void Playhead::OnPress(const Pointer& pointer) {
    if (!Answers()) return;
    dragStart = Owner().localPosition;
    touchStart = pointer.position;
    Hold(true);
}

void Playhead::OnDrag(const Pointer& pointer) {
    if (!Answers()) return;
    // The press was released when it turned into this drag.
    Hold(true);
    // Pointer positions are in screen pixels: at a canvas scale of 2, 100 pixels move the knob by
    // 50.
    const float moved = (pointer.position.x - touchStart.x) / Screen::Get().CanvasScale();
    const float x =
        std::clamp(dragStart.x + moved, ProgressMarkerStartPos.x, ProgressMarkerEndPos.x - endGap);
    Owner().localPosition.x = x;
    // The fraction is of the whole bar. Between -800 and 800 with an end gap of 20, the knob stops
    // at 780, which is 1580 / 1600 = 0.9875.
    player->CalculateMovedHead(InverseLerp(ProgressMarkerStartPos.x, ProgressMarkerEndPos.x, x));
}

void Playhead::OnRelease(const Pointer&) {
    Hold(false);
}

}  // namespace kiro::media
