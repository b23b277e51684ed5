/*
 * Keeps the toolbar's counters in step with the parked pieces. Loading a level raises the counters
 * that match its tiles; a press looks for a parked piece on the board and offers it to the ingame
 * controller.
 */
#include "games/pipe/board/pipe_game_toolbar.h"

#include "games/pipe/board/pipe_game_ingame_controller.h"
#include "games/pipe/board/pipe_game_sprite_tile.h"

namespace kiro::pipe {

// Compares open sides, not angles: a LINE at 0 and one at 180 degrees are both open east and west
// and share a counter. The type still separates CROSS from BRIDGE, whose openings are equal.
bool PipeGameToolbarItem::Counts(const PipeGameTile& tile) const {
    const auto openings = [&](int rotation) {
        return TurnedClockwise(shape.openings, rotation / QUARTER_TURN);
    };
    return tile.Type() == shape.type && openings(tile.Rotation()) == openings(myRotation);
}

void PipeGameToolbarItem::OnPointerDown(int finger) {
    // The count drops only once the controller has taken the piece.
    if (PipeGameToolbar::Get().CreateItem(*this, finger)) Decrease();
}

void PipeGameToolbarItem::SetCount(int newCount) {
    count = newCount;
    counterText->text = std::to_string(count);
    Owner().SetActive(count > 0);
}

void PipeGameToolbar::InitToolbar(const std::vector<PipeGameTile>& tiles) {
    for (const PipeGameTile& tile : tiles) AddTool(tile);
}

void PipeGameToolbar::AddTool(const PipeGameTile& tile) {
    for (const auto& item : allItems) {
        if (item->Counts(tile)) item->Increase();
    }
}

bool PipeGameToolbar::CreateItem(const PipeGameToolbarItem& counter, int finger) {
    for (engine::Object* piece : tilesHolder->Children()) {
        const auto& part = piece->Get<PipeGameSpriteTile>();
        if (part.IsParked() && counter.Counts(part.Data())) {
            return PipeGameIngameController::Get().SetSelectedTile(*piece, true, finger);
        }
    }
    return false;
}

}  // namespace kiro::pipe
