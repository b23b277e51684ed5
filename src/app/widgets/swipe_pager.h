#pragma once

#include "app/frame/basics.h"
#include "engine/input/touch_area.h"

namespace kiro {

/// Drags a row of pages with the primary pointer, and on release snaps to the next page, the previous one, or
/// back. Page n is in view when the holder's local x is -n times the page width.
class SwipePager : public Component {
public:
    /// From one page to the next, in the space of the holder's parent (on a canvas or in the world).
    Vec3 dragMoveDistance;
    /// A layer over the pages; it is enabled while they move.
    Ref<TouchArea> ButtonPressBlocker;
    Ref<Object> holder;
    float followSwipeSpeed = 1;
    float swipeAnimationDuration = 0.4f;
    bool dragEnabled = true;
    int stageNumber = 0;

    void EnableDrag(bool value = true) { dragEnabled = value; }
    Routine SetDragEnabled(float delay, bool value);
    /// Shows that page at once.
    void JumpTo(int page);

protected:
    /// The pages follow once the pointer has moved by the screen's width divided by this.
    explicit SwipePager(int thresholdDivisor);

    virtual int PageCount() const = 0;
    /// A swipe has been released, and `stageNumber` is the page to which the row snaps.
    virtual void OnSwiped() {}
    /// The snap has ended.
    virtual void OnSettled() {}

    void OnWake() override { ButtonPressBlocker->SetEnabled(false); }
    void OnFrame() override;

private:
    void OnDragStart();
    void OnDrag();
    void OnDragEnded();
    void Snap(Vec3 target);
    Routine UnblockTouch(float delay);
    float RestingX() const { return -dragMoveDistance.x * stageNumber; }

    /// In pixels.
    float SWIPE_TRESHHOLD;
    Vec2 mouseStart;
    Vec3 swipeStartPos;
    bool dragStartInitialized = false;
    bool stageChangeDetected = false;
    bool snapping = false;
};

/// A pager over a fixed number of pages.
class SimpleSlideInputController : public SwipePager {
public:
    SimpleSlideInputController() : SwipePager(10) {}

    int SlideCount = 0;
    /// With the page to which a swipe leads.
    Event<int> swiped;

private:
    int PageCount() const override { return SlideCount; }
    void OnSwiped() override { swiped(stageNumber); }
};

}  // namespace kiro
