#pragma once

#include "app/frame/preloader.h"
#include "app/widgets/paged_wall.h"
#include "engine/ui/button.h"
#include "media/library/filter_panel.h"
#include "media/services/media_tile.h"

namespace kiro::media {

/// What the film wall and the audio wall share: three columns of tiles that move in, and fall out again.
/// Places are in the holder's units, of which a tile's own hundred make one.
class LibraryWall : public PagedWall {
public:
    static constexpr int COLUMNS = 3;
    static constexpr float COLUMN_DISTANCE = 6;
    static constexpr float SLIDE_DISTANCE = COLUMNS * COLUMN_DISTANCE;
    /// A pool holds this many slides' worth of tiles.
    static constexpr int POOLED_SLIDES = 7;

    Sprite DefaultThumbnail;
    Ref<FilterPanel> FilterMenu;
    Ref<Button> FilterButton;
    Template filmUITemplate;
    /// Knows the trigger "MoveIn".
    Ref<Animator> slidesHolderAnim;

    /// Lets every tile fall out of the screen.
    void Exit();

protected:
    /// How many slides that many items fill.
    static int SlidesFor(std::size_t items, int perSlide) {
        return (static_cast<int>(items) + perSlide - 1) / perSlide;
    }
    /// Where the n-th tile of a slide stands, from the slide's middle, when rows are filled from the top.
    static Vec2 GridPlace(int n, float topRow, float rowDistance);
    /// Stands a tile of that pool on a slide; null when the pool is empty.
    Object* PlaceTile(int slide, Vec2 place, int pool = 0);

    /// The falling sound and "MoveIn", after half a second.
    Routine IntroAnimationDelayed();
    static void OpenCurtain();
    /// Raises the connection pop-up over a wall that stays empty until `tryAgain` has brought what failed.
    void ShowFailure(const std::string& error, Action tryAgain);
    /// The list has come: the wall can be searched.
    void ListArrived() { FilterButton->interactable = true; }

private:
    void Recycle(Object& tile) override { tile.Get<MediaTile>().thumbnail->sprite = DefaultThumbnail; }
    void MakeTileInteractable(Object& tile, bool interactable) override;
};

/// A library wall's pager: a swipe is heard.
class LibraryPager : public WallPager {
protected:
    void OnSwiped() override;
};

}  // namespace kiro::media
