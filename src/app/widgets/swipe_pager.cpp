/*
 * Turns the pointer's movement into a sideways drag of the holder and, on release, a timed snap to
 * a page. Each frame starts, continues or ends a drag, and the end compares the row's position
 * with the resting place of `stageNumber` to choose the page. One routine then moves the holder
 * while another waits equally long to lift the blocker. A new press stops both, and `snapping`
 * stays set so that the release knows of the unfinished snap.
 */
#include "app/widgets/swipe_pager.h"

#include "app/services/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace kiro {
namespace {

/// The x under a pixel, in an object's own space.
float LocalX(const Object& object, Vec2 pixel) {
    const Canvas* canvas = object.FindAbove<Canvas>();
    const View view = canvas && canvas->IsOnScreen() ? View::OfScreenCanvas() : Camera::Main()->CurrentView();
    return view.OnPlane(object.WorldMatrix(), pixel).x;
}

}  // namespace

// With a divisor of 10, a screen 1080 pixels wide gives a threshold of 108 pixels.
SwipePager::SwipePager(int thresholdDivisor)
    : SWIPE_TRESHHOLD(static_cast<float>(Screen::Get().Width()) / thresholdDivisor) {}

Routine SwipePager::SetDragEnabled(float delay, bool value) {
    co_await Seconds{delay};
    dragEnabled = value;
}

void SwipePager::JumpTo(int page) {
    stageNumber = page;
    holder->localPosition.x = RestingX();
}

void SwipePager::OnFrame() {
    const Input& input = Input::Get();
    // A swipe that is under way when dragging is switched off still comes to rest.
    if (!dragEnabled) return OnDragEnded();
    if (input.PointerDown()) {
        StopRoutines();
        OnDragStart();
    }
    input.PointerHeld() ? OnDrag() : OnDragEnded();
}

void SwipePager::OnDragStart() {
    mouseStart = Input::Get().Pointer();
    swipeStartPos = holder->localPosition;
    dragStartInitialized = true;
}

void SwipePager::OnDrag() {
    // Dragging can be switched on while the pointer is already down; the drag then starts from
    // here.
    if (!dragStartInitialized) OnDragStart();
    const Vec2 pointer = Input::Get().Pointer();
    if (std::abs(pointer.x - mouseStart.x) <= SWIPE_TRESHHOLD) return;
    const Object& space = *holder->Parent();
    ButtonPressBlocker->SetEnabled(true);
    holder->localPosition.x =
        swipeStartPos.x + (LocalX(space, pointer) - LocalX(space, mouseStart)) * followSwipeSpeed;
    stageChangeDetected = true;
}

void SwipePager::OnDragEnded() {
    // This runs on every frame without a held pointer, and the flag lets it act once per drag.
    if (!std::exchange(dragStartInitialized, false)) return;
    const Vec3 position = holder->localPosition;
    if (!std::exchange(stageChangeDetected, false)) {
        // A tap that has cut a snap short must not leave the row between two pages.
        if (snapping) return Snap({RestingX(), position.y, position.z});
        return ButtonPressBlocker->SetEnabled(false);
    }

    // With three pages 1000 wide, the row turns only between -2000 and 0. From page 1, resting at
    // -1000, a release at -1200 leads to page 2 and one at -900 to page 0. Beyond either end the
    // turn is 0 and the row returns to its page.
    const bool withinRow = position.x < 0 && position.x > dragMoveDistance.x * (1 - PageCount());
    const int turn = !withinRow ? 0 : position.x < RestingX() ? 1 : -1;
    stageNumber += turn;
    Vec3 target = position - dragMoveDistance * static_cast<float>(turn);
    target.x = RestingX();
    Snap(target);
    OnSwiped();
}

void SwipePager::Snap(Vec3 target) {
    snapping = true;
    StartRoutine(TweenAfter(0, swipeAnimationDuration, Ease::OUT,
                            [this, from = holder->localPosition, target](float t) {
                                holder->localPosition = Between(from, target, t);
                            }));
    StartRoutine(UnblockTouch(swipeAnimationDuration));
}

Routine SwipePager::UnblockTouch(float delay) {
    co_await Seconds{delay};
    snapping = false;
    ButtonPressBlocker->SetEnabled(false);
    OnSettled();
}

}  // namespace kiro
