/*
 * Lends pooled tiles to the slides near the visible one and takes them back as the window moves.
 * BuildSlides fills the first window; after that WallPager switches the tiles' taps in OnSwiped
 * and moves the window in OnSettled. The map of slides records which are built and which tiles
 * each holds.
 */
#include "app/widgets/paged_wall.h"

namespace kiro {
namespace {

/// Slides on each side of the visible one that hold tiles.
constexpr int WINDOW = 2;

}  // namespace

void PagedWall::GenerateObjectPool(const Template& tile, int count) {
    pools.emplace_back(tile, count, *slidesHolder);
}

Object* PagedWall::TakeTile(int slide, int pool) {
    Object* tile = pools.at(pool).Take();
    if (tile) slides[slide].emplace_back(tile);
    return tile;
}

void PagedWall::BuildSlides(int visible) {
    while (!slides.empty()) TakeDown(slides.begin()->first);
    built = true;
    MoveWindow(visible);
    UpdateSlideInteractability(visible);
}

void PagedWall::GenerateIndexer(int mostDots) {
    IndexerLayout->Generate(m_slideCount <= mostDots ? m_slideCount : 0);
    UpdateSlideIndexer(0);
}

void PagedWall::UpdateSlides(int visible) {
    if (!built) return;
    MoveWindow(visible);
    UpdateSlideIndexer(visible);
}

void PagedWall::MoveWindow(int visible) {
    while (!slides.empty() && slides.begin()->first < visible - WINDOW) TakeDown(slides.begin()->first);
    while (!slides.empty() && slides.rbegin()->first > visible + WINDOW) TakeDown(slides.rbegin()->first);
    // A visible slide 0 gives 0 to 2, and 5 gives 3 to 7.
    for (int slide = std::max(visible - WINDOW, 0); slide <= visible + WINDOW; ++slide) {
        // The entry is made first, so a slide already built is skipped and TakeTile has a list to
        // fill.
        if (slides.try_emplace(slide).second) AddSlide(slide);
    }
}

void PagedWall::TakeDown(int slide) {
    const std::vector<Ref<Object>> lent = std::move(slides.extract(slide).mapped());
    for (auto tile = lent.rbegin(); tile != lent.rend(); ++tile) {
        Recycle(**tile);
        (*tile)->SetActive(false);
    }
}

void PagedWall::UpdateSlideInteractability(int visible) {
    for (int slide = visible - 1; slide <= visible + 1; ++slide)
        MakeSlideInteractable(slide, slide == visible);
}

void PagedWall::MakeSlideInteractable(int slide, bool interactable) {
    if (!slides.contains(slide)) return;
    for (const Ref<Object>& tile : slides[slide]) MakeTileInteractable(*tile, interactable);
}

void WallPager::OnSwiped() {
    constexpr float REST_AFTER_SNAP = 0.1f;
    // Dragging stays off until the snap is over and another 0.1 seconds have passed.
    dragEnabled = false;
    StartRoutine(SetDragEnabled(swipeAnimationDuration + REST_AFTER_SNAP, true));
    mm->UpdateSlideInteractability(stageNumber);
}

}  // namespace kiro
