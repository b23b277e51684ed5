/*
 * Plays all 108 pipe levels in a row by dragging, then checks the level data itself and how the
 * XML parser treats bad input. The long run relies on Solve() from the fixture, which lays each
 * movable tile where the level data has it, and on Next leading from one level to the following
 * one.
 */
#include <set>

#include "analytics/tracking_keys.h"
#include "engine/storage/preferences.h"
#include "games/pipe/data/pipe_game_save.h"
#include "games/pipe/menus/pipe_game_menu.h"
#include "games/pipe/pipe_test.h"

namespace kiro::pipe {
namespace {

using PipeLevels = PipeTest;

TEST_F(PipeLevels, AllAreSolvedByDraggingAndTheLastLeadsToTheFirst) {
    // While an analytics request is open, the driver keeps to real time.
    Start("PipeGameScene", [] { engine::Preferences::Get().SetInt(TrackingKeys::TRACKING_DISABLED, 1); });
    // Each frame now advances the game by a quarter of a second, so the long run needs far fewer
    // frames.
    driver->frameTime = 0.25f;
    for (int number = 1; number <= 108; ++number) {
        SCOPED_TRACE(number);
        driver->UntilText(fmt::format("{:03}", number));
        ASSERT_FALSE(PipeGameSave::Get().IsLevelFinished(number));
        // A failed ASSERT inside Solve() only leaves Solve(). The wrapper ends this test as well,
        // instead of going on with an unsolved level.
        ASSERT_NO_FATAL_FAILURE(Solve());
        // The last level is celebrated as the whole cave.
        EXPECT_EQ(The<PipeGameMenu>().allDone->Active(), number == 108);

        EXPECT_EQ(The<PipeGameMenu>().levelDone->Active(), number < 108);
        driver->Tap("Next");
    }
    driver->UntilText("001");

    // A second start shows that the finished levels outlast the scene in which they were won.
    Start("PipeGameScene");
    EXPECT_EQ(PipeGameSave::Get().GetFinishedLevels().size(), 108u);
}

TEST_F(PipeLevels, DifferFitTheBoardAndRiseToFiveColours) {
    Start("PipeGameScene");
    std::set<std::string> different;
    std::vector<int> colours;
    for (const LevelPointer& level : *LevelStore::allLevels) {
        std::string shape;
        // Type, rotation and position of each tile are joined into one text per level. The set
        // drops equal texts, so 108 entries mean that no two levels are alike.
        for (const PipeGameTile& tile : level->Tiles()) {
            EXPECT_TRUE(BoardArea().Contains(CellPosition(tile.PosX(), tile.PosY()))) << level->Number();
            shape += fmt::format("{} {} {} {},", tile.Type(), tile.Rotation(), tile.PosX(), tile.PosY());
        }
        different.insert(shape);
        // A level has one START tile for each colour. The counts may repeat but not fall, so the
        // first and last are also the smallest and largest.
        colours.push_back(std::ranges::count(level->Tiles(), START, &PipeGameTile::Type));
    }
    EXPECT_EQ(different.size(), 108u);
    EXPECT_TRUE(std::ranges::is_sorted(colours));
    EXPECT_EQ(colours.front(), 1);
    EXPECT_EQ(colours.back(), 5);
}

TEST_F(PipeLevels, WhatTheFileLacksOrGarblesReadsAsNothing) {
    Start("PipeGameScene");
    // The XML below gives no level numbers, so its second level counts as number 2 by its place
    // and reads as done.
    PipeGameSave::Get().AddFinishedLevel(2);
    LevelList levels;
    EXPECT_TRUE(PipeGameXMLParser::Parse("<all_levels><level>", levels).empty());
    PipeGameXMLParser::Parse(R"(<all_levels><level/><note/><level>
        <pipe_tile type=" LINE" rotation=" -90 " pos_x="abc" pos_y="+4"/><pipe_tile/></level></all_levels>)",
                             levels);

    // The note is skipped, while a level without tiles still takes a place in the list.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->TilesCount(), 0);
    EXPECT_FALSE(levels[0]->IsDone());
    EXPECT_TRUE(levels[1]->IsDone());
    const PipeGameTile& tile = levels[1]->Tiles().at(0);
    // Numbers may have blanks around them or a plus sign: " -90 " gives -90 and "+4" gives 4.
    // "abc" and the absent special value give 0, but the type keeps its leading blank.
    EXPECT_EQ(std::tuple(tile.Type(), tile.Rotation(), tile.PosX(), tile.PosY(), tile.Special()),
              std::tuple(" LINE", -90, 0, 4, 0));
    EXPECT_EQ(levels[1]->Tiles().at(1).Type(), "");
}

}  // namespace
}  // namespace kiro::pipe
