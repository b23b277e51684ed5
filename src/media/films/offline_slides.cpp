/*
 * Pages a row of slides by swipe and plays their packaged films. A release of the pointer settles
 * the slide number, and ScrollTo starts a routine that eases the content to that slide. Input
 * stays locked from the release until the routine ends, so each release has to reach ScrollTo.
 */
#include "media/films/offline_slides.h"

#include "app/frame/menu_sound_manager.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "media/library/mt_sound_manager.h"
#include "media/services/playback_gate.h"

namespace kiro::media {
namespace {

constexpr float SWIPE_PIXELS = 100;
constexpr float SNAP_SPEED = 3000;
constexpr float MOVE_SPEED = 4000;

}  // namespace

void MTInputControllerOffline::OnStart() {
    Device::Get().targetFrameRate = 60;
    Screen::Get().antiAliasing = 4;
    scrollRectTransform->localPosition.y = 0;
}

void MTInputControllerOffline::OnFrame() {
    const Input& input = Input::Get();
    if (inputDisabled) return;
    if (input.PointerDown()) pressX = input.Pointer().x;
    if (!input.PointerUp()) return;

    inputDisabled = true;
    // Pressed at 500 and let go at 650, the way of 150 counts one slide up. Shorter ways keep the
    // slide, yet the scroll below still runs and pulls the content back into place.
    if (const float way = input.Pointer().x - pressX; std::abs(way) > SWIPE_PIXELS) {
        currentSlide += way > 0 ? 1 : -1;
        MTSoundManager::Get().PlayWischenSound();
    }
    currentSlide = std::clamp(currentSlide, MinMaxSlides.x, MinMaxSlides.y);
    ScrollTo(stepSize * currentSlide, SNAP_SPEED);
}

void MTInputControllerOffline::MoveToPos(float offset) {
    ScrollTo(scrollRectTransform->localPosition.x + offset, MOVE_SPEED);
}

void MTInputControllerOffline::ScrollTo(float target, float speed) {
    const float from = scrollRectTransform->localPosition.x;
    scrolling.Stop();
    // The duration follows from the distance: 1500 units at SNAP_SPEED take half a second.
    scrolling = StartRoutine(Scroll(from, target, std::abs(target - from) / speed));
}

Routine MTInputControllerOffline::Scroll(float from, float target, float duration) {
    scrollRect->horizontal = false;
    for (float t : Progress{duration, Ease::OUT}) {
        scrollRectTransform->localPosition = {Lerp(from, target, t), 0, 0};
        co_await NextFrame{};
    }
    scrollRectTransform->localPosition.x = target;
    // Left-over speed from the finger is cleared before dragging is allowed again, or the view
    // could glide off the slide.
    scrollRect->velocity = {};
    scrollRect->horizontal = true;
    inputDisabled = false;
}

void MTSlideControllerOffline::PlayVideo() {
    if (VideoFile.empty()) return;
    MenuSoundManager::PlayButtonPressed();
    StartRoutine(PlayFullScreen(StreamSource::File(AssetPath(VideoFile))));
}

}  // namespace kiro::media
