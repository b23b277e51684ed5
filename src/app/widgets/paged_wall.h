#pragma once

#include <map>

#include "app/widgets/object_pool.h"
#include "app/widgets/page_dots.h"
#include "app/widgets/swipe_pager.h"

namespace kiro {

/// A wall of tiles that is swiped slide by slide. Only the slides within two of the visible one are built,
/// from pools of tiles that are made once.
class PagedWall : public Component {
public:
    Ref<Object> slidesHolder;
    Ref<PageDots> IndexerLayout;

    int SlideCount() const { return m_slideCount; }
    /// Moves the window of built slides, and the mark among the dots.
    void UpdateSlides(int visible);
    /// The visible slide's tiles can be tapped, its neighbours' cannot.
    void UpdateSlideInteractability(int visible);

    /// None for a slide that is not built.
    template <class Tile>
    std::vector<Tile*> TilesOfSlide(int slide) const {
        std::vector<Tile*> tiles;
        if (!slides.contains(slide)) return tiles;
        for (const Ref<Object>& tile : slides.at(slide)) tiles.push_back(&tile->Get<Tile>());
        return tiles;
    }

protected:
    /// Adds a pool of inactive tiles under the holder. The pools are numbered from 0.
    void GenerateObjectPool(const Template& tile, int count);
    /// Puts an active tile of that pool on a slide; null when the pool is empty.
    Object* TakeTile(int slide, int pool = 0);
    /// Takes down all slides, and builds those around the visible one.
    void BuildSlides(int visible);
    /// One dot a slide, unless there are more than `mostDots`.
    void GenerateIndexer(int mostDots);
    void UpdateSlideIndexer(int visible) { IndexerLayout->Highlight(visible); }

    /// Takes, binds and places the tiles of a slide, which may lie past the last.
    virtual void AddSlide(int slide) = 0;
    /// Before a tile goes back to its pool.
    virtual void Recycle(Object&) {}
    virtual void MakeTileInteractable(Object& tile, bool interactable) = 0;

    int m_slideCount = 0;

private:
    void MoveWindow(int visible);
    void TakeDown(int slide);
    void MakeSlideInteractable(int slide, bool interactable);

    std::vector<ObjectPool> pools;
    /// The tiles lent to each slide that is built.
    std::map<int, std::vector<Ref<Object>>> slides;
    bool built = false;
};

/// The pager of a wall. It waits two seconds for the wall to move in, and takes no swipe during a snap.
class WallPager : public SwipePager {
public:
    WallPager() : SwipePager(80) { dragEnabled = false; }

    Ref<PagedWall> mm;

protected:
    int PageCount() const override { return mm->SlideCount(); }
    void OnStart() override { StartRoutine(SetDragEnabled(2, true)); }
    void OnSwiped() override;
    void OnSettled() override { mm->UpdateSlides(stageNumber); }
};

}  // namespace kiro
