/*
 * Plays the pipe game on small levels made for each test and checks where pieces land, what the
 * toolbar counts and when the level is won. Open puts a level in place before the scene starts;
 * Lay and Carry then move pieces by touch, and PartAt, TypeAt and Count read the result back from
 * the scene. Laying a piece takes it from its counter, and sending it back raises that count
 * again.
 */
#include "app/widgets/palette.h"
#include "games/pipe/pipe_test.h"

namespace kiro::pipe {
namespace {

// The fields are type, turn in degrees, column, row and colour. Cell 2 1 is the gap between SOURCE
// at 1 1 and TARGET at 3 1, so this piece laid there joins them.
const PipeGameTile STRAIGHT{"LINE", 0, 2, 1, 0};
const PipeGameTile BEND{"CURVE", 0, 8, 6, 0};
const PipeGameTile SOURCE{"START", 0, 1, 1, 1};
const PipeGameTile TARGET{"END", 180, 3, 1, 1};

class PipeBoard : public PipeTest {
protected:
    void Open(const std::vector<PipeGameTile>& tiles) {
        auto level = std::make_shared<PipeGameLevel>();
        level->SetNumber(1);
        for (const PipeGameTile& tile : tiles) level->AddTile(tile);
        Start("PipeGameScene", [&] {
            LevelStore::allLevels = LevelList{level};
            PipeLevelManager::SetLevelData(level);
        });
        driver->Wait(0.5f);
    }

    // Positions are compared exactly, so a piece that is being carried or lies between cells is
    // not found, and the result is null as for an empty cell.
    static PipeGameSpriteTile* PartAt(Cell cell) {
        for (engine::Object* piece : Pieces().Children()) {
            if (piece->localPosition == CellPosition(cell.x, cell.y))
                return piece->Find<PipeGameSpriteTile>();
        }
        return nullptr;
    }
    static std::string TypeAt(Cell cell) { return PartAt(cell) ? PartAt(cell)->Data().Type() : ""; }
    static std::string Count(const PipeGameTile& tile) { return CounterOf(tile).counterText->text; }
    bool Won() const { return driver->Has("Next"); }
};

TEST_F(PipeBoard, TwoPiecesSwapAndOneFromTheToolbarSendsTheOtherBack) {
    Open({SOURCE, TARGET, STRAIGHT, BEND, {"LINE", 180, 7, 6, 0}});
    Lay(STRAIGHT, {5, 5});
    Lay(BEND, {6, 3});
    Carry(On({5, 5}), CarryingTo({6, 3}));
    EXPECT_EQ(TypeAt({6, 3}), "LINE");
    EXPECT_EQ(TypeAt({5, 5}), "CURVE");

    // The second straight piece is turned the other way round, and is handed out all the same.
    Lay(STRAIGHT, {5, 5});
    EXPECT_EQ(TypeAt({5, 5}), "LINE");
    // Both straight pieces now lie on the board, at 6 3 and 5 5, which leaves none to hand out,
    // while the bend has gone back to its counter.
    EXPECT_EQ(Count(STRAIGHT), "0");
    EXPECT_EQ(Count(BEND), "1");
}

TEST_F(PipeBoard, APieceLandsInTheCellUnderTheFingerThatLetsGo) {
    Open({SOURCE, TARGET, STRAIGHT, BEND});
    // Nearly a half cell from the middle, towards each corner.
    const Vec2 half = (On({5, 5}) - On({4, 4})) * 0.45f;
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}}) {
        SCOPED_TRACE(fmt::format("{} {}", corner.x, corner.y));
        Carry(PixelOf(CounterOf(STRAIGHT).Owner().Position()), On({4, 4}) + half * corner);
        EXPECT_EQ(TypeAt({4, 4}), "LINE");
        // The piece is dropped on the bend's counter but returns to its own.
        Carry(On({4, 4}), PixelOf(CounterOf(BEND).Owner().Position()));
        EXPECT_EQ(Count(STRAIGHT), "1");
    }
}

TEST_F(PipeBoard, APieceThatCannotStayGoesBack) {
    Open({SOURCE,
          TARGET,
          STRAIGHT,
          {"BLOCK", 0, 4, 4, 0},
          {"REQUIRED", 0, 5, 4, 3},
          {"REQUIRED", 0, 6, 4, 7}});
    // These cells hold the source, the target, the block and the two required tiles. For each, a
    // piece from the toolbar returns there, a piece from the board returns to 2 5, and the
    // resident itself cannot be dragged away. The last carry, beyond the final column, clears the
    // board for the next round.
    for (const Cell& taken : {Cell{1, 1}, {3, 1}, {4, 4}, {5, 4}, {6, 4}}) {
        const std::string resident = TypeAt(taken);
        Lay(STRAIGHT, taken);
        EXPECT_EQ(Count(STRAIGHT), "1");

        Lay(STRAIGHT, {2, 5});
        Carry(On({2, 5}), CarryingTo(taken));
        EXPECT_EQ(TypeAt({2, 5}), "LINE");
        Carry(On(taken), CarryingTo({7, 2}));
        EXPECT_EQ(TypeAt(taken), resident);

        Carry(On({2, 5}), CarryingTo({COLUMNS + 1, 3}));
        EXPECT_EQ(Count(STRAIGHT), "1");
    }
}

TEST_F(PipeBoard, NoPieceIsTakenWhileAnotherIsCarriedOrDecided) {
    Open({SOURCE, TARGET, STRAIGHT, BEND});
    const Vec2 bends = PixelOf(CounterOf(BEND).Owner().Position());
    driver->Down(0, PixelOf(CounterOf(STRAIGHT).Owner().Position()));
    driver->Down(1, bends);
    driver->Up(1);
    driver->Move(0, CarryingTo({5, 5}));
    driver->Up(0);
    // The bend is tried again right after the first finger lets go, while the straight piece is
    // still being settled.
    Carry(bends, CarryingTo({6, 6}));
    EXPECT_EQ(TypeAt({5, 5}), "LINE");
    EXPECT_EQ(Count(BEND), "1");
}

TEST_F(PipeBoard, TilesWithoutAPieceAreNotCounted) {
    Open({SOURCE, TARGET, STRAIGHT, STRAIGHT, {"line", 0, 4, 4, 0}});
    // The straight tile is listed twice for the same cell yet counts once, and the lower-case type
    // adds nothing.
    EXPECT_EQ(Count(STRAIGHT), "1");
}

TEST_F(PipeBoard, AWrongColourFlowsButDoesNotWin) {
    const PipeGameTile junction{"TCROSS", 0, 2, 1, 0};
    Open({SOURCE, TARGET, junction, {"END", 90, 2, 2, 2}});
    Lay(junction, {2, 1});
    EXPECT_EQ(PartAt({2, 1})->NormalImage->color, palette::CORAL);
    // The junction joins the source to both targets and leaves no end open, so only the second
    // target's colour, 2 instead of 1, stands against the win.
    EXPECT_FALSE(PartAt({2, 1})->HasOpenEnds());
    EXPECT_FALSE(Won());

    Carry(On({2, 1}), CarryingTo({5, 5}));
    EXPECT_EQ(PartAt({5, 5})->NormalImage->color, engine::WHITE);
}

TEST_F(PipeBoard, AnOpenEndOnTheBoardStopsTheWinAndAfterItNothingMoves) {
    Open({SOURCE, TARGET, STRAIGHT, BEND});
    Lay(BEND, {5, 5});
    Lay(STRAIGHT, {2, 1});
    EXPECT_FALSE(Won());
    // The straight piece has already joined source and target; taking the bend off the board
    // removes the last open end and wins without another piece being laid.
    Carry(On({5, 5}), CarryingTo({COLUMNS + 1, 3}));
    EXPECT_TRUE(Won());
    Carry(On({2, 1}), CarryingTo({5, 5}));
    EXPECT_EQ(TypeAt({2, 1}), "LINE");
}

TEST_F(PipeBoard, ColoursPassABridgeButMixInACrossing) {
    const PipeGameTile bridge{"BRIDGE", 90, 2, 2, 0};
    const PipeGameTile crossing{"CROSS", 0, 8, 6, 0};
    Open({{"START", 0, 1, 2, 1},
          {"END", 180, 3, 2, 1},
          {"START", 90, 2, 3, 2},
          {"END", 270, 2, 1, 2},
          bridge,
          crossing});
    // Colour 1 runs along row 2 and colour 2 along column 2, so they meet in cell 2 2. Laying the
    // bridge there sends the crossing back to the toolbar.
    Lay(crossing, {2, 2});
    EXPECT_FALSE(Won());
    Lay(bridge, {2, 2});
    EXPECT_TRUE(Won());
}

TEST(PipeSnapping, HalfwayBetweenTwoCellsIsTheLowerOne) {
    // Cells lie two units apart, so values snap to the nearest even number and odd ones, being
    // halfway, go down: 3 becomes 2 and -1 becomes -2. The third coordinate passes through
    // unchanged.
    const std::pair<float, float> cases[] = {{2.6f, 2}, {3.4f, 4}, {3, 2},    {0.9f, 0},
                                             {-1, -2},  {4.5f, 4}, {5.5f, 6}, {-2.5f, -2}};
    for (const auto& [raw, snapped] : cases) {
        EXPECT_EQ(PipeGameIngameController::CalcGridPos({raw, raw, 7}), engine::Vec3(snapped, snapped, 7))
            << raw;
    }
}

}  // namespace
}  // namespace kiro::pipe
