/*
 * Measures the tiles of the film wall and the audio wall at five window sizes, from 4:3 to very
 * wide. Each size starts the scene afresh, waits until the wall has come to rest, and compares the
 * boxes of the tiles in world units with each other and with the view.
 */
#include "media/library/tile_grid.h"

#include "app/navigation/hand_offs.h"
#include "media/library/library_wall.h"
#include "support/app_test.h"

namespace kiro::media {
namespace {

/// The box of an object as it stands in the world, which the screen shows in one scale.
Rect InWorld(Object& object) {
    const Rect box = object.Box();
    // Which corner comes out lower depends on the object's transform, so the two are sorted again
    // by axis.
    const Vec3 low = object.ToWorld({box.min, 0});
    const Vec3 high = object.ToWorld({box.max, 0});
    return {glm::min(Vec2{low}, Vec2{high}), glm::max(Vec2{low}, Vec2{high})};
}

// The parameter is the name of the scene to start.
class WallGrid : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(WallGrid, TilesNeverOverlapAndTheSlideInViewIsWholeAtAnySize) {
    for (const IVec2& size : {IVec2{1024, 768}, {1280, 720}, {1560, 720}, {2520, 1080}, {2560, 1600}}) {
        // Must be set before Start, which opens the window.
        launch.size = size;
        Start(GetParam(), [] { AudioSection::ChooseSection(AudioSection::Podcast::RADIO); });
        Play("wait 0.1\nuntil target PlayVideo\nwait 2.5");

        auto& wall = The<LibraryWall>();
        const Rect view = InWorld(*Stage::Get().Scene().FindNamed("Wall"));
        std::vector<Rect> tiles;
        for (MediaTile* tile : wall.slidesHolder->FindAllBelow<MediaTile>()) {
            // Inactive tiles are left out; they are not shown and could lie over others.
            if (tile->IsActive()) tiles.push_back(InWorld(tile->Owner()));
        }
        // With an empty list the loops below would pass without checking anything.
        ASSERT_GE(tiles.size(), 4u) << size.x << " x " << size.y;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            for (std::size_t j = i + 1; j < tiles.size(); ++j)
                EXPECT_FALSE(tiles[i].Overlaps(tiles[j]))
                    << "tiles " << i << " and " << j << " at " << size.x;
        }
        // The view shows the slide in front whole, and only a sliver of its neighbours.
        for (MediaTile* tile : wall.TilesOfSlide<MediaTile>(0)) {
            const Rect box = InWorld(tile->Owner());
            // A box cut with the view equals itself just when it lies wholly inside.
            EXPECT_EQ(box.Intersection(view), box) << "a tile is cut at " << size.x << " x " << size.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWalls, WallGrid, testing::Values("Mediathek", "AudioMediathek"));

}  // namespace
}  // namespace kiro::media
