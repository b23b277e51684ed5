#pragma once

#include "engine/ui/canvas.h"
#include "games/pipe/board/board_space.h"
#include "games/pipe/board/pipe_game_ingame_controller.h"
#include "games/pipe/board/pipe_game_toolbar.h"
#include "games/pipe/board/pipe_level_manager.h"
#include "games/pipe/data/level_store.h"
#include "support/app_test.h"

namespace kiro::pipe {

/// Plays the level scene by touch. Cells are (column, row), and positions the driver's pixels.
class PipeTest : public AppTest {
protected:
    using Vec2 = engine::Vec2;
    using Cell = engine::IVec2;

    static Vec2 PixelOf(engine::Vec3 world) { return drive::Driver::Flipped(engine::Canvas::ToPixel(world)); }
    static engine::Object& Pieces() { return *The<PipeLevelManager>().TilesHolder; }
    static Vec2 On(Cell cell) { return PixelOf(Pieces().ToWorld(CellPosition(cell.x, cell.y))); }
    /// Where the finger is when the piece that it carries is over the cell.
    static Vec2 CarryingTo(Cell cell) {
        return PixelOf(
            Pieces().ToWorld(CellPosition(cell.x, cell.y) - The<PipeGameIngameController>().DragOffset));
    }
    static PipeGameToolbarItem& CounterOf(const PipeGameTile& tile) {
        for (const auto& item : PipeGameToolbar::Get().allItems) {
            if (item->Counts(tile)) return *item;
        }
        throw std::runtime_error("no counter for " + tile.Type());
    }

    void Carry(Vec2 from, Vec2 to) {
        driver->Down(0, from);
        driver->Move(0, to);
        driver->Up(0);
        driver->Frames(4);
    }
    void Lay(const PipeGameTile& tile, Cell cell) {
        Carry(PixelOf(CounterOf(tile).Owner().Position()), CarryingTo(cell));
    }

    /// Lays the movable tiles of the running level where its file has them.
    void Solve() {
        const LevelPointer level = PipeLevelManager::GetLevelData();
        driver->UntilTarget("PipeGameToolbarItem");
        for (const PipeGameTile& tile : level->Tiles()) {
            if (std::ranges::count(PIPE_SHAPES, tile.Type(), &PipeShape::type) == 0) continue;
            ASSERT_FALSE(driver->Has("Next")) << "won too early";
            Lay(tile, {tile.PosX(), tile.PosY()});
        }
        driver->UntilTarget("Next");
    }
};

}  // namespace kiro::pipe
